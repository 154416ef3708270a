#pragma once

#include <vector>

#include "ui/kit/pattern/ScreenController.h"
#include "ui/overlays/coins/FlyingCoin.h"

namespace Brackwater {

/// The layer that currency icons fly in, and their templates.
class FlyingCoinsView : public ScreenView {
public:
    struct CoinItem {
        Ref<FlyingCoin> prefab;
        int quantity = 0;  // made in advance
        CoinType type = CoinType::Coin;

        DESCRIBE(CoinItem, void, FIELDS(prefab, quantity, type))
    };

    std::vector<CoinItem> coins;
    Ref<UIWidget> coinsContainerRef;

    DESCRIBE(FlyingCoinsView, ScreenView, FIELDS(coins, coinsContainerRef))
};

/// Bursts currency icons out of a point and flies them to another, usually a currency bar:
/// `SpawnCoins(type, amount, from, to).OnComplete(callback)`. Points are in UI space.
class FlyingCoinsController : public ScreenController<FlyingCoinsView>, public IExecuteSystem {
public:
    /// As many icons have arrived, of whatever batch, as the last batch had. Raising it drops its listeners.
    Event<> EventOnComplete;

    /// An icon shows, or arrives. Experience has its own pair; all other kinds share the first.
    Event<CoinType> EventCoinSpawn;
    Event<CoinType> EventCoinCollect;
    Event<> EventExperienceSpawn;
    Event<> EventExperienceCollect;

    /// A batch without icons completes at the next step.
    FlyingCoinsController& SpawnCoins(CoinType type, int amount, Vec3 spawnPos, Vec3 targetPos);
    FlyingCoinsController& SpawnCoinsWorld(CoinType type, int amount, Vec3 worldSpawnPos, Vec3 targetPos);

    /// Replaces every listener of `EventOnComplete`.
    FlyingCoinsController& OnComplete(Action callback);

    /// Takes the icons of that kind out of the air. They raise no further event.
    void Recall(CoinType type);

    void Show() override {}
    void Hide() override {}
    void Execute() override;
    void RemovedFromEngine() override;

    DESCRIBE(FlyingCoinsController, ScreenControllerBase, PROPERTIES(_coinsPool, _spawnCount))

private:
    void OnAdded() override;
    FlyingCoin* GetCoin(CoinType type);
    FlyingCoin* MakeCoin(const FlyingCoinsView::CoinItem& item);
    void UpdateCoin(FlyingCoin& coin);

    std::vector<Ref<FlyingCoin>> _coinsPool;
    int _spawnCount = 0;  // arrivals still awaited
    bool _isBatchEmpty = false;
};

}  // namespace Brackwater
