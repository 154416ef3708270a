/*
 * Runs the battle pass: picks a pass at start-up, banks experience, flies icons to the level badge
 * and pays out claimed levels. `_pass` is the on switch, set in Initialize and tested by most
 * entry points. The save holds the experience total and one claim mark per level, and the view is
 * redrawn from it. Saving does not wait for animations, so a flight shows what the player already
 * owns. Card and booster rewards hide the screen for another one and bring it back afterwards.
 */
#include "meta/progression/pass/BattlePassController.h"

#include "battle/cards/Card.h"
#include "battle/cards/hand/CardsSystem.h"
#include "framework/log/A.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/utils/Counters.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/progression/Currency.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/lobby/LobbyController.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/newcard/NewCardController.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[BattlePassController]";
constexpr float BadgeLingerSeconds = 1;
constexpr float CenteringDelayAfterClaim = 1;
const Vec3 BadgeTargetOffset{30, 0, 0};

void ShowSavedCurrencies() {
    for (const Currency& currency : {Currency::Coins, Currency::Gems, Currency::DioramaCoins, Currency::Tickets}) {
        currency.ShowBalance();
    }
}

}  // namespace

void BattlePassController::OnAdded() {
    // The view's object must stay active, because the badge lives in it and shows without the
    // screen; Hide only switches off the main container.
    View().SetActive(true);
    View().Hide();
    Hook(View().OnClaimButtonClick, this, &BattlePassController::ClaimHandler);
    Hook(View().OnCloseButtonClick, this, &BattlePassController::CloseHandler);
    View().OnLevelBadgeButtonClick.Add(this, &BattlePassController::LevelBadgeHandler);
    The<FlyingCoinsController>().EventExperienceCollect.Add(this, &BattlePassController::PerformLevelBadgeBounce);
}

void BattlePassController::Initialize() {
    // Once a pass is picked, further calls do nothing.
    if (IsOn() || !Remote().BattlePassAB.IsEnabled) return;
    GameSettings& settings = *GameSettings::Instance();
    const auto& passes = settings.possibleBattlePassSettings;
    // The list is read by position: entry 1 is the pass for when the gem currency is enabled,
    // entry 0 the one for when it is not.
    const size_t index = Remote().GemCurrency.IsEnabled ? 1 : 0;
    if (index >= passes.size() || !passes[index] || passes[index]->BattlePassLevels.empty()) {
        return A::Warning(fmt::format("Battle pass {} is missing or has no levels, so the pass is off.", index), Tag);
    }
    // Also published in the settings, where UpdateLevelBadge reads it.
    _pass = settings.currentBattlePassSettings = passes[index];
    // Needs `_pass`, and must run before claims are shown or made, since both index the array that
    // it sizes.
    CheckSavedProgress();
    View().Initialize(*_pass);
}

void BattlePassController::CheckSavedProgress() const {
    SaveBox& saved = Saved();
    std::vector<int>& claims = saved.battlePassClaimedRewards;
    // Empties the claims as well, so the code after the checks builds a new array and saves the
    // whole reset.
    const auto clear = [&](std::string_view warning) {
        A::Warning(warning, Tag);
        saved.battlePassCurrentID = _pass->BattlePassID;
        saved.battlePassExp = 0;
        claims.clear();
    };
    if (saved.battlePassCurrentID != _pass->BattlePassID) {
        // An empty array is no mismatch: under an unchanged pass ID it is only sized below, and
        // the experience is kept.
        clear("Battle pass ID has changed, clearing current progress...");
    } else if (!claims.empty() && claims.size() != _pass->BattlePassLevels.size()) {
        clear("Battle pass items count has changed, clearing current progress...");
    }
    if (!claims.empty()) return;
    A::Warning("Claimed rewards array is null, creating a new one...", Tag);
    // One entry per level, each starting at 0 for unclaimed. A pass of 30 levels gets 30 zeros.
    claims.resize(_pass->BattlePassLevels.size());
    The<SaveSystem>().Save();
}

// Experience and the badge

void BattlePassController::RewardDeed(Deed deed, Vec3 point) {
    if (!IsOn()) return;
    // The one flag serves twice: a battle deed has a world position and lets the badge go
    // afterwards, while an upgrade has a UI position and keeps it.
    const bool isInBattle = deed != Deed::UnitUpgrade;
    SpawnExperience(ExperienceFor(deed), point, isInBattle, isInBattle);
}

int BattlePassController::ExperienceFor(Deed deed) const {
    if (!IsOn()) return 0;
    switch (deed) {
        case Deed::UnitUpgrade: return _pass->ExpUnitUpgrade;
        case Deed::NewCardCombo: return _pass->ExpNewCardCombo;
        case Deed::BossKill: return _pass->ExpBossKill;
    }
    return 0;
}

BattlePassController& BattlePassController::SpawnExperience(int count, Vec3 spawnPosition, bool isWorldPosition,
                                                            bool hideOnComplete) {
    FlyExperience(count, spawnPosition, isWorldPosition, hideOnComplete);
    // Saves in this same call, not when the icons land, so leaving in mid-flight loses no
    // experience.
    AddExperience(count);
    return *this;
}

void BattlePassController::AddExperience(int count) {
    if (!IsOn()) return;
    AddTo(Saved().battlePassExp, count);
    The<SaveSystem>().Save();
}

BattlePassController& BattlePassController::FlyExperience(int count, Vec3 spawnPosition, bool isWorldPosition,
                                                          bool hideOnComplete) {
    if (!IsOn()) return *this;
    ShowLevelBadge(/*immediate=*/false);
    const Vec3 from = isWorldPosition ? ConvertToUICoordinates(spawnPosition) : spawnPosition;
    // Runs once the flight is complete. The level is read from the save at that moment, so it
    // includes whatever else was earned meanwhile.
    const auto arrived = [this, hideOnComplete] {
        UpdateLevelBadge(/*showLevelUpFX=*/true);
        // A unit may be discovered as the level loads, and in the lobby the badge is the only way into the pass.
        if (hideOnComplete && !The<LobbyController>().IsShown()) {
            HideLevelBadge(/*immediate=*/false, BadgeLingerSeconds);
        }
    };
    auto& icons = The<FlyingCoinsController>();
    icons.SpawnCoins(CoinType::Experience, count, from, GetLevelBadgePosition()).OnComplete({this, arrived});
    return *this;
}

BattlePassController& BattlePassController::ShowLevelBadge(bool immediate) {
    if (IsOn()) View().ShowLevelBadge(immediate);
    return *this;
}

BattlePassController& BattlePassController::HideLevelBadge(bool immediate, float delay) {
    // Unlike showing, hiding is not tied to the pass being on; the view ignores it when the badge
    // is not shown.
    View().HideLevelBadge(immediate, delay);
    return *this;
}

BattlePassController& BattlePassController::UpdateLevelBadge(bool showLevelUpFX) {
    // With no pass in the settings the badge keeps its present text and look.
    if (const BattlePassSettings* pass = GameSettings::Instance()->currentBattlePassSettings) {
        View().UpdateLevelBadge(pass->LevelAt(Saved().battlePassExp), showLevelUpFX);
    }
    return *this;
}

BattlePassController& BattlePassController::SetLevelBadgeButtonState(bool opensThePass) {
    View().SetLevelBadgeButtonState(opensThePass);
    return *this;
}

Vec3 BattlePassController::GetLevelBadgePosition() const {
    return UIPositionOf(View().containerLevelBadge->GetObject()) + BadgeTargetOffset;
}

// The screen

void BattlePassController::LevelBadgeHandler() {
    // Clears the other interface before the pass opens; CloseHandler restores it. The reward
    // detours call Hide and Show directly, so the lobby and nav bar stay hidden through them.
    The<LobbyController>().Hide();
    The<NavBarController>().Hide();
    The<CardsSystem>().HideImmediately();
    HideLevelBadge(/*immediate=*/true);
    Show();
}

void BattlePassController::CloseHandler() {
    The<LobbyController>().Show();
    The<NavBarController>().Show();
    The<CardsSystem>().Show();
    ShowLevelBadge(/*immediate=*/true);
    Hide();
}

void BattlePassController::Show() {
    if (!IsOn()) return;
    // Must come before ShowClaims: it sets the view's current level, which the centering falls
    // back on when no later row can be claimed.
    View().SetProgress(Saved().battlePassExp);
    ShowClaims(0);
    ScreenController::Show();
}

void BattlePassController::Hide() {
    if (IsOn()) ScreenController::Hide();
}

void BattlePassController::ShowClaims(float centeringDelay) {
    const BattlePassView::Claims claims = Saved().battlePassClaimedRewards;
    View().CenterOnPointOfInterest(claims, centeringDelay);
    View().UpdateClaimButtonsState(claims);
    View().UpdateClaimedCheckmarks(claims);
}

// Claims

void BattlePassController::ClaimHandler(BattlePassViewItem& item) {
    // The item ID is an index into both the claims and the levels. The mark is set before the
    // reward is granted, and one save then covers both.
    Saved().battlePassClaimedRewards[item.ItemID()] = 1;
    Grant(_pass->BattlePassLevels[item.ItemID()], item.GetRewardContainerPosition());
    The<SaveSystem>().Save();
    // For a card or booster the screen is hidden by now; Show repeats this without the delay when
    // it returns.
    ShowClaims(CenteringDelayAfterClaim);
}

void BattlePassController::Grant(const BattlePassLevelStruct& level, Vec3 origin) {
    // Adds the amount at once and refreshes the shown balances only when the icons have arrived.
    const auto pay = [&](const Currency& currency) {
        currency.Add(level.RewardsCount);
        currency.Fly(level.RewardsCount, origin).OnComplete({this, [] { ShowSavedCurrencies(); }});
    };
    switch (level.RewardType) {
        using enum BattlePassRewardType;
        case Coins: return pay(Currency::Coins);
        case Gems: return pay(Currency::Gems);
        case DioramaCoins: return pay(Currency::DioramaCoins);
        case Tickets: return pay(Currency::Tickets);
        case Card: return GrantCard(level);
        case Booster:
            // The pass makes room for the booster screen and is shown again when that one has been
            // hidden.
            Hide();
            return The<BoostersController>()
                .ShowBoosters(Catalogue().GetRandomBoosters(level.RewardsCount))
                .OnHided({this, &BattlePassController::Show})
                .Show();
    }
}

void BattlePassController::GrantCard(const BattlePassLevelStruct& level) {
    // Without a consumable card no item is added and the pass screen stays open.
    if (!level.Card || !level.Card->IsConsumable()) return;
    // The pieces are added before the card is presented, so they do not depend on the OK button.
    Inventory::AddItems(*level.Card->entityData, level.RewardsCount);
    Hide();
    const auto comeBack = [this] {
        The<NewCardController>().Hide();
        Show();
    };
    The<NewCardController>().SetCard(*level.Card).OnOk({this, comeBack}).Show();
}

}  // namespace Brackwater
