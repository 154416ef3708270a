/*
 * Splits a coin reward over ten pooled coins that fly to a temporary cash bar, and flies a single
 * token into a drawer. The bar's number starts from the saved coins and then grows in _shownCash
 * as the coins land; the save is read here but not written. Both shows are tween sequences owned
 * by the manager, and the caller's callback is the last thing in them.
 */
#include "meta/progression/daily/FakeRewardManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float EntrySeconds = 0.4f;
constexpr float ExitSeconds = 0.3f;

constexpr int PoolSize = 20;
constexpr int CoinsPerFlight = 10;
constexpr int CoinScatter = 100;  // UI units to each side
constexpr float LongestCoinDelay = 0.2f;
constexpr float CoinLegSeconds = 0.3f;
constexpr float CoinEndScale = 0.5f;
constexpr float BumpScale = 1.5f;
constexpr float BumpSeconds = 0.2f;

constexpr float TokenStartScale = 1.2f;
constexpr float TokenSettleSeconds = 0.2f;
constexpr float TokenFlightSeconds = 0.5f;
constexpr float RestSeconds = 0.2f;  // after an arrival

}  // namespace

void EntryScaleOutback::OnEnable() {
    if (PlayOnEnable) _tween = DoScale(*this, Vec3(0), Vec3(1), EntrySeconds).SetDelay(Delay).SetEase(Ease::OutBack);
}

void EntryScaleOutback::Hide(Action onComplete) {
    _tween = DoScale(*this, Vec3(0), ExitSeconds).SetEase(Ease::InBack).OnComplete(std::move(onComplete));
}

void FakeRewardManager::OnCreate() {
    for (int i = 0; i < PoolSize; ++i) MakeCoin();
    _cashBar->SetActive(false);
}

// Coins

Object& FakeRewardManager::MakeCoin() {
    Object& coin = Instantiate(*_coinObject, _canvasObject);
    coin.SetActive(false);
    return *_coinsPool.emplace_back(&coin);
}

Object& FakeRewardManager::TakeCoin() {
    // An inactive coin counts as free. The coin is switched on before it is returned, so the next
    // call in the same loop cannot pick it again; its arrival switches it off and so frees it.
    // When none is free, the pool grows and keeps the new coin.
    const auto free = std::ranges::find_if(_coinsPool, [](Ref<Object> coin) { return !coin->IsActiveSelf(); });
    Object& coin = free != _coinsPool.end() ? **free : MakeCoin();
    coin.SetActive(true);
    return coin;
}

void FakeRewardManager::SpawnCoins(Vec2 spawnPosition, int reward, Action callback) {
    _cashBar->SetActive(true);
    // The bar has to be in place before the first FlyCoin, which reads its position as the target
    // while it builds the sequence.
    _cashBar->SetLocalPosition(The<InGameController>().ShowCashBar(true).GetCashBarPosition());
    ShowCash(Saved().coins);

    const Vec3 start(spawnPosition, 0);
    // The division drops a remainder, which the last coin carries so that the sum is exact: 57
    // gives nine coins of 5 and one of 12. Of a reward below 10, the last coin carries all.
    const int share = reward / CoinsPerFlight;
    for (int i = 1; i < CoinsPerFlight; ++i) FlyCoin(start, share);
    const auto finish = [this, callback] {
        _cashBar->SetActive(false);
        callback();
    };
    // The last coin to be launched need not be the last to land, since the delays are random. The
    // rest after its arrival covers that: a coin lands after 0.8 seconds at the latest, and this
    // finish comes after 0.8 at the earliest.
    FlyCoin(start, share + reward % CoinsPerFlight).AppendCallback({this, finish});
}

Tween FakeRewardManager::FlyCoin(Vec3 start, int worth) {
    Object& coin = TakeCoin();
    coin.SetLocalPosition(start);
    coin.SetLocalScale(1);
    RandomStream& random = Random::Decoration();
    const float delay = random.Range(0.0f, LongestCoinDelay);
    const Vec3 scatter{random.Range(-CoinScatter, CoinScatter), random.Range(-CoinScatter, CoinScatter), 0};

    const auto arrive = [this, coin = Ref(&coin), worth] {
        coin->SetActive(false);
        AddTo(_shownCash, worth);
        ShowCash(_shownCash);
        _cashbarBumpSequence = DoScale(*_cashBarText, Vec3(BumpScale), Vec3(1), BumpSeconds);
    };
    return Tween::Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::LocalMove(this, coin, start + scatter, CoinLegSeconds))
        .Append(Tween::LocalMove(this, coin, _cashBar->LocalPosition(), CoinLegSeconds))
        .Join(Tween::Scale(this, coin, Vec3(CoinEndScale), CoinLegSeconds))
        .AppendCallback({this, arrive})
        .AppendInterval(RestSeconds);
}

void FakeRewardManager::ShowCash(int coins) {
    _shownCash = coins;
    _cashBarText->SetText(std::to_string(coins));
}

// The token

void FakeRewardManager::SpawnFreeRv(Action callback) {
    _freeRvDrawer->SetActive(true);
    // An earlier show leaves the token off and the particles on, so both are put back first.
    ShowTokenArrived(false);
    _freeRvObject->SetLocalPosition(Vec3(0));
    _freeRvObject->SetLocalScale(TokenStartScale);
    // The callback comes about 0.9 seconds in, when the drawer starts to close; the closing itself
    // takes another 0.3.
    Tween::Sequence(this)
        .Append(Tween::Scale(this, *_freeRvObject, Vec3(1), TokenSettleSeconds))
        .Append(Tween::LocalMove(this, *_freeRvObject, UIPositionOf(*_freeRvDrawer), TokenFlightSeconds))
        .AppendCallback({this, [this] { ShowTokenArrived(true); }})
        .AppendInterval(RestSeconds)
        .AppendCallback({this, &FakeRewardManager::CloseDrawer})
        .OnComplete(std::move(callback));
}

void FakeRewardManager::ShowTokenArrived(bool hasArrived) {
    _freeRvObject->SetActive(!hasArrived);
    for (Object* particles : _freeRvParticles) particles->SetActive(hasArrived);
}

void FakeRewardManager::CloseDrawer() {
    for (EntryScaleOutback* item : _freeRvScale) item->Hide({this, [this] { _freeRvDrawer->SetActive(false); }});
}

}  // namespace Brackwater
