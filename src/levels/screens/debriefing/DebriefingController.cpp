/*
 * Takes a won level from its reward to the loading of the next one. `Prepare` must run before
 * `Show`, since it sets the level, reward and boosters that the later steps read. Boosters and a
 * possible interstitial lead to `ShowInternal`; either button then ends the choice and leads to
 * `CollectReward`, which pays into the save. The coin flight after that is display only, and its
 * end starts the next load. `unpaidLevelReward` in the save holds the debt from the win until the
 * payment.
 */
#include "levels/screens/debriefing/DebriefingController.h"

#include "framework/delayed/RookDelayed.h"
#include "framework/log/A.h"
#include "game/ads/AdBreaks.h"
#include "game/analytics/StatsWrapper.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "levels/screens/LevelChange.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/progression/diorama/DioramaContainer.h"
#include "meta/progression/diorama/DioramaController.h"
#include "publisher/Services.h"
#include "ui/kit/payment/Payment.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr int DefaultReward = 50;
constexpr int Denomination = 10;  // the coins that one flying icon stands for
constexpr int MostFlyingCoins = 200;
constexpr float PlainCollectDelay = 0.25f;
constexpr float RewardedCollectDelay = 0.5f;
constexpr float LoadDelay = 0.5f;

int RemoteReward() {
    return std::max(Remote().DebriefingCoinsReward.RewardValue, 0);
}

// Shared by the claim and by `MostOwedReward`, so both round alike: 50 at 2.5 gives 125.
int Multiplied(int reward, float factor) {
    return RoundToInt(factor * float(reward));
}

int FreeBoostersAt(int level) {
    const BoostersAB& rules = Remote().BoostersAB;
    const int64_t interval = rules.giveFreeBoosterEveryLevels;
    // The zero test must stand before the remainder. With a minimum level of 3 and an interval of
    // 5, boosters are due at 5, 10, 15 and so on.
    const bool isDue = level >= rules.minLevelToGetBooster && interval != 0 && level % interval == 0;
    return rules.useBoostersForUpgrades && isDue ? rules.boostersRewardInCollection : 0;
}

}  // namespace

void DebriefingController::OnAdded() {
    Hook(View().EventClaim, this, &DebriefingController::ClaimHandler);
    Hook(View().EventNext, this, &DebriefingController::NextHandler);
}

void DebriefingController::LoadRemoteConfigValue() {
    _currentReward = RemoteReward();
    if (_currentReward != DefaultReward) {
        A::Verbose("Successfully updated debriefing reward data from remote config!", "[DebriefingController]");
    }
}

void DebriefingController::Prepare(int wonLevel) {
    _wonLevel = wonLevel;
    LoadRemoteConfigValue();
    Saved().unpaidLevelReward = _currentReward;
    The<SaveSystem>().Save();
    _freeBoosters = BoostersController::AddUnopened(Catalogue().GetRandomBoosters(FreeBoostersAt(_wonLevel)));
}

void DebriefingController::Show() {
    // `CoinsArrivedHandler` tests the same setting the other way round, so a win has an
    // interstitial before the screen or after it, not both.
    const bool isAdDue = HaveAdsBegun(_wonLevel) && !Remote().AdFrequency.InterstitialAfterDebriefing;
    const auto goOn = [this, isAdDue] {
        AfterInterstitial(isAdDue, InterPlace::LevelBetween, {this, &DebriefingController::ShowInternal});
    };
    // The exchange empties the member, so the same boosters are not shown a second time.
    The<BoostersController>().ShowBoosters(std::exchange(_freeBoosters, {})).OnHided({this, goOn}).Show();
}

void DebriefingController::PayUnpaidReward() {
    int& unpaid = Saved().unpaidLevelReward;
    if (unpaid <= 0) return;
    A::Log(fmt::format("The reward of the level won before the game ended is paid: {} coins.", unpaid),
           "[DebriefingController]");
    // The debt is cleared as it is added, and one save stores both, so a second call finds nothing
    // to pay.
    AddTo(Saved().coins, std::exchange(unpaid, 0));
    The<SaveSystem>().Save();
}

int DebriefingController::MostOwedReward() const {
    // Reads the remote reward afresh instead of `_currentReward`, so it does not depend on
    // `Prepare` having run.
    return Multiplied(RemoteReward(), View().roller->LargestFactor());
}

void DebriefingController::ShowInternal() {
    // Cleared for each win; a flag left from the last one would multiply a plain reward.
    _wasRewarded = false;
    _totalReward = _currentReward;

    DebriefingView& view = View();
    view.SetRewardValue(_currentReward);
    view.SetLevelValue(_wonLevel);
    view.btnClaim->ShowPaymentLook();
    view.roller->Reset();
    view.roller->Animate(true);
    ScreenController::Show();

    StatsWrapper::Track(TrackId::LevelCompleted, "level", _wonLevel);
    Publisher::Sdk().GetAnalytics().NotifyGameFinished(true, float(Saved().coins), std::to_string(_wonLevel));
}

void DebriefingController::Execute() {
    RollerEnlarger& roller = *View().roller;
    // Only a swinging needle changes the text, so once stopped the label keeps its last sum.
    if (roller.IsAnimate()) roller.SetValue(fmt::format("+{}", roller.GetFactor() * float(_currentReward)));
}

void DebriefingController::ClaimHandler() {
    Payment{.place = RewardPlace::DebriefingCoins,
            .setting = Payment::Setting::Battle,
            .onAccepted = {this, &DebriefingController::EndChoice},
            .onPaid = {this, &DebriefingController::ClaimPaidHandler},
            .onVideoClosed = {this, &DebriefingController::CollectReward}}
        .Pay();
}

// A ticket pays the claim in the same frame. A watched video raises what is owed at once, should the game end before
// the video closes.
void DebriefingController::ClaimPaidHandler(int cost) {
    // Must be set before `CollectReward`, which multiplies the reward only when it finds this
    // flag.
    _wasRewarded = true;
    if (cost == CostPaidByTicket) return CollectReward();
    // Replaces the plain reward stored by `Prepare` and does not add to it: with 50 at factor 3,
    // the debt becomes 150.
    Saved().unpaidLevelReward = ClaimedReward();
    The<SaveSystem>().Save();
}

void DebriefingController::NextHandler() {
    EndChoice();
    CollectReward();
}

void DebriefingController::EndChoice() {
    // Has to run before the needle stops, because `Execute` does nothing afterwards; it brings the
    // label to the final factor.
    Execute();
    RemoveHandlers();
    View().ShowClaimButton(false);
    View().ShowNextButton(false);
    View().roller->Animate(false);
}

void DebriefingController::CollectReward() {
    // A video that closes without having paid also ends up here, with the flag still false, and
    // the player gets the plain reward.
    if (_wasRewarded) {
        _totalReward = ClaimedReward();
        View().SetRewardValue(_totalReward);
    }
    // The base and the bonus go out separately: 50 at factor 3 is sent as 50 and 100.
    REF::Helper::SendGetCoinsInDebriefing(_wonLevel, _currentReward, _totalReward - _currentReward);

    // Coins and cleared debt go into the same save, so `PayUnpaidReward` does not pay this win
    // again at the next launch.
    AddTo(Saved().coins, _totalReward);
    Saved().unpaidLevelReward = 0;
    The<SaveSystem>().Save();
    RookDelayed::Call(this, CollectDelay(), &DebriefingController::FlyCoins);
}

float DebriefingController::CollectDelay() const {
    return _wasRewarded ? RewardedCollectDelay : PlainCollectDelay;
}

// The needle stands still from the choice on.
int DebriefingController::ClaimedReward() const {
    return Multiplied(_currentReward, View().roller->GetFactor());
}

void DebriefingController::FlyCoins() {
    auto& coins = The<FlyingCoinsController>();
    coins.EventCoinSpawn.Add(this, &DebriefingController::CoinSpawnHandler);
    coins.EventCoinCollect.Add(this, &DebriefingController::CoinCollectHandler);
    // A reward of 150 sends 15 icons, and 75 sends 7. The cap is reached at 2000 coins; the paid
    // sum does not depend on the count.
    const int count = std::min(View().RewardValue() / Denomination, MostFlyingCoins);
    coins.SpawnCoins(CoinType::Coin, count, View().GetCoinsIconPosition(),
                     The<InGameController>().GetCashBarPosition());
    coins.OnComplete(
        {this, [this] { RookDelayed::Call(this, CollectDelay(), &DebriefingController::CoinsArrivedHandler); }});
}

// Each icon takes its 10 coins off the screen's reward as it leaves, and `CoinCollectHandler` adds
// the same 10 to the cash bar as it lands.
void DebriefingController::CoinSpawnHandler(CoinType type) {
    if (type == CoinType::Coin) View().SetRewardValue(View().RewardValue() - Denomination);
}

void DebriefingController::CoinCollectHandler(CoinType type) {
    auto& inGame = The<InGameController>();
    if (type == CoinType::Coin) inGame.SetCash(inGame.Cash() + Denomination);
}

void DebriefingController::CoinsArrivedHandler() {
    auto& coins = The<FlyingCoinsController>();
    // `FlyCoins` adds these handlers at every win; if they stayed, they would also react to later
    // flights of the shared controller.
    coins.EventCoinSpawn.Remove(this);
    coins.EventCoinCollect.Remove(this);

    // After the screen, interstitials begin one level later than before it.
    const bool isAdDue =
        Remote().AdFrequency.InterstitialAfterDebriefing && HaveAdsBegun(_wonLevel - 1) && !_wasRewarded;
    AfterInterstitial(isAdDue, InterPlace::LevelBetween, {this, &DebriefingController::LoadNextLevel});
}

void DebriefingController::LoadNextLevel() {
    Hide();
    RookDelayed::Call(this, LoadDelay, [this] {
        LevelChange::LoadSaved(GetGame(), {this, &DebriefingController::LevelLoadedHandler});
    });
}

void DebriefingController::LevelLoadedHandler() {
    const DioramaContainer* dioramas = DioramaContainer::Instance();
    // The reward is already in the saved coins by now. Without a diorama container, or without
    // enough coins for it, the player goes to the lobby.
    if (!dioramas || !dioramas->CheckHasEnoughCoins()) return The<NavBarController>().OpenLobby();
    The<DioramaController>().Visit(_wonLevel);
}

}  // namespace Brackwater
