#include "game/startup/Screens.h"

#include "game/scenarios/Menu.h"
#include "levels/screens/debriefing/DebriefingController.h"
#include "levels/screens/gameover/GameOverController.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/message/ConstantMessageController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "levels/screens/revive/ReviveController.h"
#include "levels/screens/tutorials/TutorialController.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/progression/diorama/DioramaController.h"
#include "meta/progression/leadboard/LeadboardController.h"
#include "meta/progression/offers/OfferController.h"
#include "meta/progression/pass/BattlePassController.h"
#include "meta/progression/shop/ShopController.h"
#include "ui/debug/CheatPanelController.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/overlays/health/HealthLevelController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"
#include "ui/shell/lobby/LobbyController.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/newcard/NewCardController.h"
#include "ui/shell/nointernet/NoInternetController.h"
#include "ui/shell/settings/SettingsController.h"
#include "ui/shell/toast/PopupNotifyController.h"
#include "ui/shell/transition/TransitionController.h"

namespace Brackwater {

// The order matters: while it is being built, a controller can look up only those above it. Each frame they run from
// the last to the first.
void CreateScreens(Menu& menu) {
    // What any screen may call on
    menu.Create<TransitionController>();
    menu.Create<FlyingCoinsController>();
    menu.Create<FlyingLabelsController>();
    menu.Create<PopupNotifyController>();

    // The battle and its end
    menu.Create<InGameController>();
    menu.Create<DebriefingController>();
    menu.Create<GameOverController>();
    menu.Create<HealthLevelController>();

    // Popups, the tutorial and the collection
    menu.Create<SettingsController>();
    menu.Create<NewCardController>();
    menu.Create<TutorialController>();
    menu.Create<CollectionController>();

    // What may interrupt a battle
    menu.Create<InGameRVCardController>();
    menu.Create<InGameRVAddUnitController>();
    menu.Create<NoInternetController>();
    menu.Create<CheatPanelController>();
    menu.Create<ConstantMessageController>();
    menu.Create<ReviveController>();

    // Progression
    menu.Create<LeadboardController>();
    menu.Create<DioramaController>();
    menu.Create<BoostersController>();
    menu.Create<BattlePassController>();

    // The lobby, the store, and the bar that switches between them
    menu.Create<LobbyController>();
    menu.Create<ShopController>();
    menu.Create<OfferController>();
    menu.Create<NavBarController>();
}

}  // namespace Brackwater
