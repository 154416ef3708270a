#pragma once

#include "game/catalogue/DealtBooster.h"
#include "levels/screens/debriefing/DebriefingView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

enum class CoinType;

/// What follows a won level: the player takes the coin reward as it is, or multiplied for a ticket or a video; the
/// coins fly to their bar; and the next level loads. The win is stored before the screen opens, with the reward still
/// owed; the choice pays it, together with a ticket spent on it.
class DebriefingController : public ScreenController<DebriefingView>, public IExecuteSystem {
public:
    /// In the frame of the win: stores the coin reward as owed, and deals and stores the free boosters as paid, so that
    /// a game that ends before the choice loses neither.
    void Prepare(int wonLevel);

    /// For the level last prepared. Its free boosters and an interstitial may come first.
    void Show() override;
    void Execute() override;

    /// At launch: the reward of a win whose screen the game did not finish.
    static void PayUnpaidReward();

    /// The coins that a win pays at the most: the reward multiplied by the roller's largest factor.
    int MostOwedReward() const;

    DESCRIBE(DebriefingController, ScreenControllerBase, PROPERTIES(_currentReward, _totalReward, _wasRewarded))

private:
    void OnAdded() override;
    void LoadRemoteConfigValue();
    void ShowInternal();
    void ClaimHandler();
    void ClaimPaidHandler(int cost);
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
    int ClaimedReward() const;

    std::vector<DealtBooster> _freeBoosters;  // paid for at the win, and opened before the screen
    int _wonLevel = 0;
    int _currentReward = 0;
    int _totalReward = 0;
    bool _wasRewarded = false;
};

}  // namespace Brackwater
