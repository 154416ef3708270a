/*
 * Pays out a won level and afterwards shows the payment. KeepWin grants the unlocked card, the
 * coins and the boss experience in one go, then moves the level on and prepares the debriefing.
 * The Fly methods and ShowNewCardAndDebriefing work from what those steps left in _coinsPerIcon,
 * _iconsPerUnit, _bossExp and _unlockedCard, so they belong after it. The coin bar then catches up
 * with the saved total icon by icon.
 */
#include "battle/cards/Card.h"
#include "battle/units/Unit.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/utils/ArrayEx.h"
#include "game/utils/Counters.h"
#include "levels/finals/LevelFinalCastleTowers.h"
#include "levels/flow/DioramaReward.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/screens/LevelChange.h"
#include "levels/screens/debriefing/DebriefingController.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/progression/pass/BattlePassController.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/newcard/NewCardController.h"

namespace Brackwater {
namespace {

/// Of a consumable card, when it is unlocked.
constexpr int StartingCopies = 3;

Ref<Card> CardUnlockedAt(int level) {
    // Levels up to 1 unlock nothing, so a card whose unlockAtLevel is 0 or 1 is not announced as
    // new.
    if (level <= 1) return nullptr;
    for (const Ref<Card>& card : Catalogue().AllCards()) {
        // If two cards share a level, the first in the catalogue's order wins.
        if (card && card->unlockAtLevel == level) return card;
    }
    return nullptr;
}

void Grant(const Card& card) {
    Saved().hasNewCards = true;
    The<SaveSystem>().Save();
    // A consumable the player still holds keeps its count: 1 copy stays 1, while 0 becomes 3.
    if (card.IsConsumable() && card.entityData && Inventory::GetItems(*card.entityData) <= 0) {
        Inventory::SetItems(*card.entityData, StartingCopies);
    }
}

}  // namespace

// All that the win pays is stored in this one frame, together with the level's advance, so that a game that ends from
// here on goes on with the next level and pays nothing twice. The icons fly later.
void LevelCompletion::KeepWin(int unitsAlive) {
    if (std::exchange(_isWinKept, true)) return;
    // Read before CountAsPassed moves the index on, because the debriefing is about the level won.
    // The card lookup in the next line depends on the old index too.
    const int wonLevel = Saved().displayLevelIndex;
    AddNewcardsToInventory(true);
    CollectDioramaCoins(unitsAlive);
    CollectBossExp();
    LevelChange::CountAsPassed();  // first, so that the boosters deal the cards of the level reached
    if (auto* towers = _final ? _final->GetComponent<LevelFinalCastleTowers>() : nullptr) {
        towers->SetBoosters(_firstBooster, _secondBooster, _thirdBooster);
        towers->PayBoosters();
    }
    The<DebriefingController>().Prepare(wonLevel);
}

void LevelCompletion::CollectDioramaCoins(int unitsAlive) {
    const BattleOutcome outcome{_playerUnitsOnStart, unitsAlive, _bossKilled};
    const auto reward = DioramaReward::For(outcome, *_gameSettings->gameplaySettings, Remote().DioramaAB);
    AddTo(Saved().dioramaCoins, reward.coins);
    The<SaveSystem>().Save();
    _coinsPerIcon = reward.coinsPerIcon;
    _iconsPerUnit = reward.iconsPerUnit;
}

void LevelCompletion::CollectBossExp() {
    if (!_bossKilled) return;
    auto& pass = The<BattlePassController>();
    _bossExp = pass.ExperienceFor(Deed::BossKill);
    pass.AddExperience(_bossExp);
}

void LevelCompletion::FlyDioramaCoins(const std::vector<Ref<Unit>>& survivors) {
    // One collect event is expected for each icon: 2 icons per unit and 3 survivors make 6.
    _coinsLeft = _iconsPerUnit * int(survivors.size());
    Log::Info("_coinsLeft: {}", _coinsLeft);
    auto& inGame = The<InGameController>();
    // Without icons no collect event would follow, so the bar gets the saved total right away.
    if (_coinsLeft == 0) return inGame.SetDioramaCoins(Saved().dioramaCoins);

    auto& coins = The<FlyingCoinsController>();
    coins.EventCoinCollect.Add(this, &LevelCompletion::CoinCollectHandler);
    for (const Unit* unit : survivors) {
        coins.SpawnCoinsWorld(CoinType::DioramaCoinInGame, _iconsPerUnit, unit->Position() + Axis::Up,
                              inGame.GetDioramaCashBarPosition());
    }
}

void LevelCompletion::FlyBossExp(const std::vector<Ref<Unit>>& survivors) const {
    if (_bossExp <= 0) return;
    // The point one unit straight ahead of the camera, which lies in the middle of the screen. It
    // stands in when no survivor is left to start from.
    const Vec3 screenCenter = Camera::Main()->GetObject().ToWorld(Axis::Forward);
    const Vec3 from = survivors.empty() ? screenCenter : ArrayEx::GetRandom(survivors)->Position();
    The<BattlePassController>().FlyExperience(_bossExp, from, /*isWorldPosition=*/true, /*hideOnComplete=*/true);
}

// Steps the shown number, not the saved one, which already holds the whole reward. For 20 coins in
// 6 icons worth 3 each, the first five icons add 15, and the sixth sets the saved total and so
// brings the remaining 5.
void LevelCompletion::CoinCollectHandler() {
    auto& inGame = The<InGameController>();
    if (--_coinsLeft > 0) return inGame.SetDioramaCoins(inGame.DioramaCoins() + _coinsPerIcon);

    // The last icon also brings what did not divide evenly among the survivors.
    inGame.SetDioramaCoins(Saved().dioramaCoins);
    The<FlyingCoinsController>().EventCoinCollect.Remove(this);
}

void LevelCompletion::AddNewcardsToInventory(bool silent) {
    // The card is kept in the member because the index has moved on by the time its screen is
    // shown.
    _unlockedCard = CardUnlockedAt(Saved().displayLevelIndex);
    if (_unlockedCard) Grant(*_unlockedCard);
    if (!silent) ShowNewCardAndDebriefing();
}

void LevelCompletion::ShowNewCardAndDebriefing() {
    if (!_unlockedCard) return The<DebriefingController>().Show();
    // The debriefing waits for the player's OK, so that the two screens do not overlap.
    const auto goOn = [] {
        The<NewCardController>().Hide();
        The<DebriefingController>().Show();
    };
    The<NewCardController>().SetCard(*_unlockedCard).OnOk(goOn).Show();
}

}  // namespace Brackwater
