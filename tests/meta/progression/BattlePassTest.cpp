/*
 * Checks the battle pass both as data and in play. The settings' level tables are walked directly
 * through LevelAt, while the other tests prepare stored values, launch the game, and compare the
 * saved experience and the visible widgets. Stored values, extra asset folders and the remote
 * switch come before the launch, so that the game starts with them.
 */
#include "battle/cards/Card.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "levels/LevelTest.h"
#include "meta/progression/pass/BattlePassController.h"
#include "support/GameTest.h"
#include "support/TempAssets.h"

namespace Brackwater {
namespace {

class BattlePassTest : public GameTest {
protected:
    void Launch() {
        Play(R"(remote BattlePassAB.IsEnabled true
                launch
                until visible(LobbyView.btnStart) == true
                wait 4)");
    }

    static BattlePassController& Pass() { return The<BattlePassController>(); }
};

TEST_F(BattlePassTest, EveryPassCanBeClimbedAndPaysWhatItShows) {
    Launch();
    for (const BattlePassSettings* pass : GameSettings::Instance()->possibleBattlePassSettings) {
        EXPECT_EQ(pass->BattlePassLevels.front().TargetExp, 0);
        int total = 0;
        int reached = 0;
        for (const BattlePassLevelStruct& level : pass->BattlePassLevels) {
            // TargetExp is the cost of one level and total the sum so far. With costs of 0 and 20,
            // LevelAt gives 0 at -1, 1 at 0, still 1 at 19 and 2 at 20. A later level costing 0
            // would fail, as one total cannot give two levels.
            total += level.TargetExp;
            EXPECT_EQ(pass->LevelAt(total - 1), reached);
            EXPECT_EQ(pass->LevelAt(total), ++reached);
            EXPECT_EQ(level.RewardType == BattlePassRewardType::Card, level.Card && level.Card->IsConsumable());
        }
        EXPECT_EQ(pass->LevelAt(total + 1000), reached);
    }
}

TEST_F(BattlePassTest, ClaimsOfAnotherLengthClearTheProgress) {
    driver.Store("battlePassCurrentID", 1);
    driver.Store("battlePassExp", 90);
    // Three claims stand against the thirty expected below, and the mismatch discards the
    // experience as well.
    driver.Store("battlePassClaimedRewards", "1 1 0");
    Launch();
    EXPECT_LT(Saved().battlePassExp, 90);
    EXPECT_EQ(Saved().battlePassClaimedRewards, std::vector(30, 0));
}

TEST_F(BattlePassTest, APassWithoutLevelsCountsAsOff) {
    const TempAssets assets;
    assets.Write("Settings/BattlePass/Coins", R"({ "type": "BattlePassSettings", "BattlePassID": 9 })");
    driver.host.assetFolders.push_back(assets.Folder());
    driver.Store("battlePassExp", 5);
    Launch();
    // If the pass counted, the stored 5 would become 8.
    Pass().SpawnExperience(3, {}, false, false).Show();
    EXPECT_EQ(Saved().battlePassExp, 5);
    Play("expect visible(BattlePassView.btnLevelBadge) == false\n expect visible(BattlePassView.btnClose) == false");
}

TEST_F(BattlePassTest, InBattleTheBadgeComesForTheExperienceAndGoesAgain) {
    Launch();
    Play("tap LobbyView.btnStart\n wait 1\n expect visible(BattlePassView.btnLevelBadge) == false");
    // Taken from the saved value so that the sum is exactly 20: with 5 saved, 15 are spawned.
    const int missing = 20 - Saved().battlePassExp;
    Pass().SpawnExperience(missing, {}, true, true);
    Play(R"(wait 0.3
            expect stored.battlePassExp == 20
            expect visible(BattlePassView.sprLevelBadges[0]) == true
            tap BattlePassView.btnLevelBadge
            expect visible(BattlePassView.btnClose) == false
            until BattlePassView.lblCurrentLevel.Text == 5 within 4
            expect visible(BattlePassView.sprLevelBadges[1]) == true
            until visible(BattlePassView.btnLevelBadge) == false within 2)");
}

using BossExperienceTest = LevelTest;

TEST_F(BossExperienceTest, ComesWithTheWinOverABoss) {
    Play("remote BattlePassAB.IsEnabled true");
    StartBattle(OneStageScene);
    // Read once the battle is running, so that the difference holds only what the win brings.
    const int before = Saved().battlePassExp;
    *Value::OfObject(Units().EnemyUnits().front()).Member("_isBoss").As<bool>() = true;
    KillAll(Owner::Enemy);
    Play("until visible(DebriefingView.btnNext) == true");
    EXPECT_EQ(Saved().battlePassExp, before + GameSettings::Instance()->currentBattlePassSettings->ExpBossKill);
}

}  // namespace
}  // namespace Brackwater
