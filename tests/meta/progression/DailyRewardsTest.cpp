/*
 * Launches the game with a list of daily rewards written to a temporary asset folder, or with an
 * unusable stored date, and checks what the reward screen shows and what is stored afterwards.
 */
#include "support/GameTest.h"
#include "support/TempAssets.h"

namespace Brackwater {
namespace {

class DailyRewardsTest : public GameTest {
protected:
    /// With a reward long overdue.
    void LaunchWithDays(std::string_view days) {
        // The doubled braces are literal ones for fmt; only the pair inside the brackets takes the
        // days, so an empty text gives an empty list.
        _assets.Write("Settings/DailyRewards",
                      fmt::format(R"({{ "DailyRewardsManager": {{ "_dailyRewards": [{}] }} }})", days));
        driver.host.assetFolders.push_back(_assets.Folder());
        driver.Store("DAILY_REWARD_LAST_REWARD_DATE", "1");
        Play("launch\n wait 2");
    }

private:
    TempAssets _assets;
};

TEST_F(DailyRewardsTest, ACardUpgradeDayMovesOn) {
    // Out of range on purpose: one collection leaves 1, as it would from 0.
    driver.Store("DAILY_REWARD_NUMBER_DAY_CONNECTED", -3);
    LaunchWithDays(R"({ "Type": "CARD_UPGRADE", "Visual": "Icons/card" }, { "Visual": "Icons/coin" })");
    Play(R"(tap DailyRewardsCanvasScreen.CollectRewardButton
            expect stored.DAILY_REWARD_NUMBER_DAY_CONNECTED == 1
            expect stored.coins == 0
            expect visible(DailyRewardsCanvasScreen.CloseButton) == true)");
}

TEST_F(DailyRewardsTest, AnEmptyListCountsAsOff) {
    LaunchWithDays("");
    Play(R"(expect DailyRewardsCanvasScreen._isShown == false
            expect visible(DailyRewardsMenuButton) == false)");
}

TEST_F(DailyRewardsTest, AMalformedDateCountsAsAbsent) {
    // This fits a signed 64-bit integer, so it has to be turned down as a date and not as an
    // overflow.
    driver.Store("DAILY_REWARD_LAST_REWARD_DATE", "9000000000000000000");
    Play("launch\n wait 2\n expect DailyRewardsManager.IsRewardAvailable == false");
    EXPECT_EQ(driver.Query("stored.DAILY_REWARD_LAST_REWARD_DATE"),
              std::to_string(Engine::DateTime(2030, 1, 11).Ticks()));
}

}  // namespace
}  // namespace Brackwater
