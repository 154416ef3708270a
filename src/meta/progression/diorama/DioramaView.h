/*
 * Declares the diorama screen as a set of events going out and chainable calls coming in. The view
 * decides nothing about the game: a listener answers the events and tells it which controls to
 * show.
 */
#pragma once

#include "meta/progression/diorama/DioramaWidgets.h"
#include "ui/kit/pattern/ScreenView.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// The buttons and labels that lie over the dioramas.
class DioramaView : public ScreenView {
public:
    Event<> OnFocusButtonClicked;
    Event<> OnUnfocusButtonClicked;
    Event<> OnPreviousDioramaButtonClicked;
    Event<> OnNextDioramaButtonClicked;
    Event<> OnContinueButtonClicked;
    // False also comes with each hiding of the button, so it is not strictly paired with true.
    Event<bool> OnUpgradeDioramaButtonClicked;  // pressed, or released

    // The view uses these links without a null check, and OnCreate already touches all of them
    // except container and lblDioramaCoins.
    Ref<DioramaCostLabel> costLabel;
    Ref<DioramaProgressBar> progressBar;
    Ref<UIWidget> container;
    Ref<UIButtonTrigger> btnFocus;
    Ref<UIButtonTrigger> btnUnfocus;
    Ref<UIButtonTrigger> btnPreviousDiorama;
    Ref<UIButtonTrigger> btnNextDiorama;
    Ref<UIButtonTrigger> btnUpgradeDiorama;
    Ref<UIButtonTrigger> btnContinue;
    Ref<UILabel> lblDioramaCoins;

    void Show() override;
    void Hide() override;

    const std::string& DioramaCoinsValue() const { return lblDioramaCoins->Text(); }
    void SetDioramaCoinsValue(int coins) { lblDioramaCoins->SetText(std::to_string(coins)); }

    // Always immediate, whereas the other buttons fade unless told otherwise.
    DioramaView& ShowFocusButton(bool state) { return ShowButton(*btnFocus, state, true); }
    DioramaView& ShowUnfocusButton(bool state, bool immediate = false);
    DioramaView& ShowNavigationButtons(bool state, bool immediate = false);
    /// Hiding it releases it.
    DioramaView& ShowUpgradeButton(bool state, bool immediate = false);
    DioramaView& ShowContinueButton(bool state, bool immediate = false);
    DioramaView& ShowProgressBar(bool state, bool immediate = false);
    DioramaView& SetProgressBarValue(float progressValue, bool immediate = false);

    // LaunchCoin passes these two points as the start and the end of a coin's flight.
    Vec3 GetUpgradeButtonPosition() const;
    Vec3 GetCostLabelPosition() const;

    void OnCreate() override;

    DESCRIBE(DioramaView, ScreenView, FIELDS(costLabel, progressBar, container, lblDioramaCoins),
             FIELDS(btnFocus, btnUnfocus, btnPreviousDiorama, btnNextDiorama, btnUpgradeDiorama, btnContinue),
             PROPERTIES(DioramaCoinsValue))

private:
    DioramaView& ShowButton(UIButtonTrigger& button, bool state, bool immediate);
    void HideControls();

    // Shared by the fade-in of Show and the fade-out of Hide.
    TweenSlot _tweenView;
};

}  // namespace Brackwater
