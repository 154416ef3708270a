#pragma once

#include <optional>
#include <string_view>

#include "ui/kit/pattern/ScreenController.h"
#include "ui/shell/navbar/NavBarView.h"

namespace Brackwater {

/// The main tabs between levels. It decides which screens each tab shows, and is the one screen that shows itself at
/// its creation. Whatever needs the whole screen hides it, and comes back through `OpenLobby`.
class NavBarController : public ScreenController<NavBarView> {
public:
    /// Reads the remote switches, the locks and the dots anew, and moves the banner on by one offer.
    void Show() override;

    /// A switch soon after another is dropped, whoever asks for it. `initializeButtons` marks the tab as selected.
    NavBarController& SwitchInterface(NavBarTarget target, bool initializeButtons = true);
    void OpenLobby() { SwitchInterface(NavBarTarget::Lobby).Show(); }

    NavBarController& SetInteractibleState(bool isInteractible);
    NavBarController& SetTutorialState(NavBarTarget target, bool isPointedAt);
    NavBarController& SetToDoState(NavBarTarget target, bool hasToDo);
    NavBarController& SetActiveState(NavBarTarget target, bool isActive);
    NavBarController& SetLockedState(NavBarTarget target, bool isLocked, int unlockLevel);
    NavBarController& ShakeIcon(NavBarTarget target);
    void InitializeButtons(NavBarTarget selected) { View().InitializeButtons(selected); }
    void RecalculateWidth() { View().RecalculateWidth(); }
    void UpdateToDoStates();

    /// Each steps the banner, which then goes on in that direction by itself.
    void NextBanner();
    void PrevBanner();
    void ShowOffer(std::string_view productId) { View().Banner().SwitchOffer(productId, 1); }

    DESCRIBE(NavBarController, ScreenControllerBase, PROPERTIES(_bannerIsVisible))

private:
    using BannerStep = void (NavBarController::*)();

    void OnAdded() override;
    void TabHandler(NavBarTarget target) { SwitchInterface(target); }
    void BannerHandler();
    void ShowScreensOf(NavBarTarget target);
    void SetBannerVisible(bool isVisible);
    void RepeatLater(BannerStep step);
    Routine WaitAndStep(BannerStep step);

    template <class Method, class... Args>
    NavBarController& Tell(NavBarTarget target, Method method, Args... args) {
        if (NavBarButton* tab = View().FindButton(target)) (tab->*method)(args...);
        return *this;
    }

    std::optional<double> _lastSwitchTime;  // unscaled
    bool _bannerIsVisible = false;
    RoutineHandle _autoAdvance;
};

}  // namespace Brackwater
