#pragma once

#include "levels/screens/debriefing/DebriefingView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

enum class CoinType;

/// What follows a won level: the player takes the coin reward as it is, or multiplied for a ticket or a video; the
/// coins fly to their bar; and the next level loads. The payment, the coins and the win are stored together, at the
/// choice.
class DebriefingController : public ScreenController<DebriefingView>, public IExecuteSystem {
public:
    /// Free boosters and an interstitial may come first.
    void Show() override;
    void Execute() override;

    DESCRIBE(DebriefingController, ScreenControllerBase, PROPERTIES(_currentReward, _totalReward, _wasRewarded))

private:
    void OnAdded() override;
    void LoadRemoteConfigValue();
    void ShowInternal();
    void ClaimHandler();
    void NextHandler();
    void EndChoice();
    void CollectReward();
    void FlyCoins();
    void CoinSpawnHandler(CoinType type);
    void CoinCollectHandler(CoinType type);
    void CoinsArrivedHandler();
    void LoadNextLevel();
    void LevelLoadedHandler();
    float CollectDelay() const;

    int _wonLevel = 0;
    int _currentReward = 0;
    int _totalReward = 0;
    bool _wasRewarded = false;
};

}  // namespace Brackwater
