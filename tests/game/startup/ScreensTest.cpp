/*
 * Opens the lobby and compares the controllers that the menu holds with a fixed list, type by type
 * and in order. The expected types come from a template argument list and the actual ones from the
 * objects themselves, so a controller that is added, dropped, moved or replaced by a subclass
 * makes the test fail.
 */
#include <typeindex>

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
#include "support/ScreenTest.h"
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
namespace {

template <class... Controllers>
std::vector<std::type_index> TypesOf() {
    // Expands to one typeid for each argument and keeps their order, so the argument list below
    // reads as the start-up order.
    return {typeid(Controllers)...};
}

using ScreensTest = ScreenTest;

// A controller finds only those made before it, and the menu runs them from the last to the first.
TEST_F(ScreensTest, StartUpCreatesEveryControllerInItsOrder) {
    OpenLobby();
    // A new controller goes in at the place where start-up creates it, and the count checked below
    // has to grow with it.
    const std::vector<std::type_index> expected =
        TypesOf<TransitionController, FlyingCoinsController, FlyingLabelsController, PopupNotifyController,
                InGameController, DebriefingController, GameOverController, HealthLevelController, SettingsController,
                NewCardController, TutorialController, CollectionController, InGameRVCardController,
                InGameRVAddUnitController, NoInternetController, CheatPanelController, ConstantMessageController,
                ReviveController, LeadboardController, DioramaController, BoostersController, BattlePassController,
                LobbyController, ShopController, OfferController, NavBarController>();
    std::vector<std::type_index> created;
    for (const auto& entry : The<Menu>().Systems()) {
        // With the same priority for each controller, none is put ahead of another by its
        // priority, and the order of creation is what counts.
        EXPECT_EQ(entry.Priority, 0);
        // Through a reference to the interface typeid gives the type of the object itself. Applied
        // to the pointer it would give the same pointer type for each entry, and the comparison
        // would say nothing.
        const ISystem& system = *entry.System;
        created.emplace_back(typeid(system));
    }
    // Has to stop the test on a mismatch, since the loop below indexes the created types by the
    // length of the expected list.
    ASSERT_EQ(created.size(), 26u);
    // Compares the names as text, so a failure prints both types next to the position.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_STREQ(created[i].name(), expected[i].name()) << "at " << i;
}

}  // namespace
}  // namespace Brackwater
