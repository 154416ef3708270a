/*
 * Keeps a pool of currency icons and flies them in batches. SpawnCoins takes free icons or makes
 * new ones, starts each and enters it as a flight; Execute then steps those in flight, and
 * UpdateCoin turns their state changes into events. An icon that arrives goes back to the pool and
 * lowers the shared count, whose end raises the completion event.
 */
#include "ui/overlays/coins/FlyingCoinsController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "framework/core/RookEngine.h"
#include "framework/log/A.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/Flight.h"

namespace Brackwater {

void FlyingCoinsController::OnAdded() {
    View().SetActive(true);
    for (const auto& item : View().coins) {
        for (int i = 0; i < item.quantity; ++i) MakeCoin(item);
    }
}

void FlyingCoinsController::RemovedFromEngine() {
    for (FlyingCoin* coin : std::exchange(_coinsPool, {})) EndFlight(*coin);
    ScreenController::RemovedFromEngine();
}

FlyingCoinsController& FlyingCoinsController::SpawnCoins(CoinType type, int amount, Vec3 spawnPos, Vec3 targetPos) {
    // The count restarts for each batch, even with older icons still in the air: if 2 of those are
    // left and 3 are added, the third arrival of either batch completes it.
    for (_spawnCount = 0; _spawnCount < amount; ++_spawnCount) {
        FlyingCoin* coin = GetCoin(type);
        if (!coin) {
            A::Error(fmt::format("No icon template for `{}`.", EnumName(type)), "[FlyingCoins]");
            break;
        }
        // Spawning marks the icon as taken, so the next GetCoin picks another.
        coin->Spawn(spawnPos, targetPos);
        BeginFlight(*coin);
    }
    // No arrival will complete an empty batch, so Execute does it later, after the caller has had
    // the chance to chain OnComplete.
    _isBatchEmpty = _spawnCount == 0;
    return *this;
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorld(CoinType type, int amount, Vec3 worldSpawnPos,
                                                              Vec3 targetPos) {
    return SpawnCoins(type, amount, ConvertToUICoordinates(worldSpawnPos), targetPos);
}

FlyingCoinsController& FlyingCoinsController::OnComplete(Action callback) {
    EventOnComplete.Clear();
    EventOnComplete.Add(std::move(callback));
    return *this;
}

void FlyingCoinsController::Recall(CoinType type) {
    ForEachInFlight<FlyingCoin>([type](FlyingCoin& coin) {
        if (coin.type != type) return;
        coin.Free();
        EndFlight(coin);
    });
}

void FlyingCoinsController::Execute() {
    // The flag is cleared before the event, so a listener that starts another empty batch sets it
    // anew for the next step.
    if (std::exchange(_isBatchEmpty, false)) EventOnComplete.RaiseOnce();
    ForEachInFlight<FlyingCoin>([this](FlyingCoin& coin) { UpdateCoin(coin); });
}

FlyingCoin* FlyingCoinsController::GetCoin(CoinType type) {
    for (FlyingCoin* coin : _coinsPool) {
        if (coin->type == type && coin->IsFree()) return coin;
    }
    // All icons of this type are busy, so the pool grows by one from the template; a type without
    // a template gives null.
    const auto item = std::ranges::find(View().coins, type, &FlyingCoinsView::CoinItem::type);
    return item != View().coins.end() ? MakeCoin(*item) : nullptr;
}

FlyingCoin* FlyingCoinsController::MakeCoin(const FlyingCoinsView::CoinItem& item) {
    if (!item.prefab) return nullptr;
    FlyingCoin& coin = Instantiate(*item.prefab, &View().coinsContainerRef->GetObject());
    coin.Free();
    return _coinsPool.emplace_back(&coin);
}

void FlyingCoinsController::UpdateCoin(FlyingCoin& coin) {
    using State = FlyingCoin::State;
    const State before = coin.CurrentState();
    coin.UpdateLogic(Time::Delta());
    if (coin.CurrentState() == before) return;

    const bool isExperience = coin.type == CoinType::Experience;
    if (coin.CurrentState() == State::Spawn) {
        isExperience ? EventExperienceSpawn() : EventCoinSpawn(coin.type);
    } else if (coin.CurrentState() == State::Finish) {
        // The icon is released before the events are raised, so a listener that spawns a new batch
        // can already reuse it.
        coin.Free();
        EndFlight(coin);
        isExperience ? EventExperienceCollect() : EventCoinCollect(coin.type);
        if (--_spawnCount <= 0) EventOnComplete.RaiseOnce();
    }
}

}  // namespace Brackwater
