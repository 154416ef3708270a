/*
 * Holds the cheat panel's widgets and turns clicks on its buttons into events, so that the
 * controller never touches a button. OnCreate ties each button to its event, and the setters write
 * the labels with what the controller passes in.
 */
#pragma once

#include "ui/kit/pattern/PopupView.h"

namespace Brackwater {

/// The cheats' buttons, with the level and the version.
class CheatPanelView : public PopupView {
public:
    Event<> EventNextLevel;
    Event<> EventAddCoins;
    Event<> EventAddDioramaCoins;
    Event<> EventGetSomeCards;
    Event<> EventShopDebug;

    Ref<UILabel> lblLevel;
    Ref<UILabel> lblVersion;
    Ref<UILabel> lblShopDebug;
    Ref<UIButtonTrigger> btnNextLevel;
    Ref<UIButtonTrigger> btnAddCoins;
    Ref<UIButtonTrigger> btnAddDioramaCoins;
    Ref<UIButtonTrigger> btnGetSomeCards;
    Ref<UIButtonTrigger> btnShopDebug;

    // The setters use their labels without a check, so the template must fill these references.
    void SetVersion(std::string version) { lblVersion->SetText(std::move(version)); }
    void SetLevel(int level) { lblLevel->SetText(fmt::format("Current Level {}", level)); }
    void SetShopDebug(bool isOn) { lblShopDebug->SetText(fmt::format("SHOP DEBUG\n{}", isOn ? "True" : "False")); }

    void OnCreate() override {
        PopupView::OnCreate();
        // The base class is set up first, then each button is bound to the event of the same name.
        Forward(*btnNextLevel, EventNextLevel);
        Forward(*btnAddCoins, EventAddCoins);
        Forward(*btnAddDioramaCoins, EventAddDioramaCoins);
        Forward(*btnGetSomeCards, EventGetSomeCards);
        Forward(*btnShopDebug, EventShopDebug);
        // Gives the label a text before the first toggle; from then on the controller supplies the
        // state.
        SetShopDebug(false);
    }

    DESCRIBE(CheatPanelView, PopupView,
             FIELDS(lblLevel, lblVersion, lblShopDebug, btnNextLevel, btnAddCoins, btnAddDioramaCoins, btnGetSomeCards,
                    btnShopDebug))
};

}  // namespace Brackwater
