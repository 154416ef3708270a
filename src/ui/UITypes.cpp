/*
 * Registers the interface's component types in one function, grouped roughly by the part of the
 * interface they serve, from the shared kit to the lobby, the overlays and the debug tools. The
 * function takes no argument and keeps no state, so the lists are the whole of its behaviour. A
 * component added to the interface needs a place in one of them, and its header among the
 * includes.
 */
#include "ui/UITypes.h"

#include "ui/debug/CheatPanelView.h"
#include "ui/debug/ConsoleHelper.h"
#include "ui/debug/DeveloperTools.h"
#include "ui/debug/Showcase.h"
#include "ui/joystick/TouchStickView.h"
#include "ui/kit/pattern/FadingView.h"
#include "ui/kit/pattern/PopupView.h"
#include "ui/kit/payment/RewardedButton.h"
#include "ui/kit/screen/ScreenHelper.h"
#include "ui/kit/widgets/AutoMotion.h"
#include "ui/kit/widgets/HideWhileCovered.h"
#include "ui/kit/widgets/SimpleGrid.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/overlays/health/HealthViews.h"
#include "ui/overlays/labels/FlyingLabelsController.h"
#include "ui/shell/lobby/LobbyView.h"
#include "ui/shell/navbar/NavBarView.h"
#include "ui/shell/newcard/NewCardView.h"
#include "ui/shell/nointernet/Connectivity.h"
#include "ui/shell/nointernet/NoInternetView.h"
#include "ui/shell/rateus/RateUsView.h"
#include "ui/shell/settings/BuildVersion.h"
#include "ui/shell/settings/SettingsView.h"
#include "ui/shell/toast/PopupNotifyView.h"
#include "ui/shell/transition/TransitionView.h"

namespace Brackwater {

void RegisterUITypes() {
    RegisterTypes<UIElement, UIButtonTrigger, RewardedButton, PreloaderView, SimpleGrid, AutoRotation, AutoScale>();
    RegisterTypes<HideWhileCovered>();
    RegisterTypes<ResizeScreenHandler, ScreenHelper, ScreenView, PopupView, FadingView>();
    RegisterTypes<TransitionView, PopupNotifyView, NewCardView>();
    RegisterTypes<LobbyView, LevelProgressView, LevelProgressIndicator, NavBarView, NavBarButton, OfferCarousel>();
    RegisterTypes<FlyingCoinsView, FlyingCoin, FlyingLabelsView, FlyingLabel>();
    RegisterTypes<HealthBarView, HealthBarItem, HealthLevelView, HealthLevelItem>();
    RegisterTypes<SettingsView, SettingsToggle, BuildVersion, RateUsView, StarButton>();
    RegisterTypes<NoInternetView, ConnectivitySettings, TouchStickView>();
    // MoneyCheatSystem shares a header with TimeShifter but is a system, not a component, and is
    // not in this list. Nor are the console commands, which ConsoleHelper adds to its console
    // itself.
    RegisterTypes<CheatPanelView, ConsoleHelper, TimeShifter, EditorGameUtils, SphereColliderGizmo>();
    RegisterTypes<Showcase, ShowcaseButton>();
}

}  // namespace Brackwater
