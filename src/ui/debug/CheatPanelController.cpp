/*
 * Turns the cheat panel's button events into changes to the save record, the inventory and the
 * level. The handlers are hooked once, when the controller is added, and most of the work is
 * passed on to Cheats. The panel's labels do not follow the save record by themselves, so the code
 * here writes them again whenever it changes what they show.
 */
#include "ui/debug/CheatPanelController.h"

#include "engine/text/Localization.h"
#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "levels/flow/LevelCompletion.h"
#include "meta/progression/offers/OfferController.h"
#include "meta/progression/shop/ShopController.h"
#include "ui/debug/Cheats.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/settings/BuildVersion.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

constexpr int CoinsPerTap = 2500;
constexpr int DioramaCoinsPerTap = 100;

}  // namespace

void CheatPanelController::OnAdded() {
    PopupController::OnAdded();
    Hook(View().EventAddCoins, this, [] { Cheats::AddCoins(CoinsPerTap); });
    Hook(View().EventAddDioramaCoins, this, [] { Cheats::AddDioramaCoins(DioramaCoinsPerTap); });
    Hook(View().EventGetSomeCards, this, &CheatPanelController::GetSomeCardsHandler);
    Hook(View().EventNextLevel, this, &CheatPanelController::NextLevelHandler);
    // Both controllers are switched, but the label shows just the state that the shop's returns.
    Hook(View().EventShopDebug, this, [this] {
        The<OfferController>().ToggleDebugState();
        View().SetShopDebug(The<ShopController>().ToggleDebugState());
    });
}

void CheatPanelController::Show() {
    View().SetLevel(Saved().displayLevelIndex);
    View().SetVersion(BuildVersion::Text());
    PopupController::Show();
}

void CheatPanelController::GetSomeCardsHandler() {
    // An empty list means that no card was granted, and the toast then says so instead of staying
    // blank.
    const std::string granted = Cheats::GrantRandomCards();
    ShowToast(granted.empty() ? Localization::Translate("cheatPanel_noCards") : granted);
}

void CheatPanelController::NextLevelHandler() {
    const LevelContainer* level = LevelContainer::Instance();
    // The cards go to the inventory before the jump, while the present level and its completion
    // still exist.
    if (level && level->levelCompletion) level->levelCompletion->AddNewcardsToInventory(true);
    Cheats::JumpToNextLevel(GetGame(), [] { The<NavBarController>().OpenLobby(); });
    // The jump raises the index before it returns, so the new number can be shown while the level
    // is still loading.
    View().SetLevel(Saved().displayLevelIndex);
}

}  // namespace Brackwater
