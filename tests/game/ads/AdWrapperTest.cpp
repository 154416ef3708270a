/*
 * Shows rewarded videos, interstitials and banners through their wrappers, and checks both the
 * order of the callbacks, gathered in one string, and the calls that reach the publisher. Saved
 * values, video availability and asset folders are set before Launch, and callbacks are registered
 * before Show. The waits give loading, showing and closing time to happen.
 */
#include "game/ads/AdWrapper.h"

#include "game/ServicesTest.h"
#include "support/TempAssets.h"

namespace Brackwater {
namespace {

class AdWrapperTest : public ServicesTest {
protected:
    Action Note(std::string text) {
        return [this, text] { trace += text; };
    }

    std::string trace;
};

TEST_F(AdWrapperTest, AFailedLoadIsNotReady) {
    driver.SetVideosAvailable(false);
    Launch();
    AdWrapper::Rewarded().OnReady(Note("ready"));
    driver.Wait(1);
    EXPECT_FALSE(AdWrapper::Rewarded().IsReady());
    EXPECT_EQ(trace, "");

    driver.SetVideosAvailable(true);
    // Nothing asks for a new load here, so the wrapper has to try again by itself and still
    // remember the callback.
    driver.Wait(1);
    EXPECT_TRUE(AdWrapper::Rewarded().IsReady());
    EXPECT_EQ(trace, "ready");
}

TEST_F(AdWrapperTest, AVideoGrantsOnceAndBeforeItCloses) {
    driver.Store("displayLevelIndex", 12);
    Launch();
    driver.Wait(1);
    AdRewarded& video = AdWrapper::Rewarded();
    // A second OnSuccess takes the place of the first. The callbacks serve one showing: two videos
    // are shown below, yet the trace holds a single grant and close.
    video.OnSuccess(Note("replaced ")).OnSuccess(Note("grant ")).OnClosed(Note("close"));
    // The video is no longer ready as soon as it is being shown.
    EXPECT_FALSE(video.Show(RewardPlaceTo::String(RewardPlace::Revive)).IsReady());
    driver.Wait(1);
    video.Show(RewardPlace::BoosterMultiplier);
    driver.Wait(1);

    EXPECT_EQ(trace, "grant close");
    EXPECT_TRUE(video.IsGotReward());
    EXPECT_EQ(Calls("\"RV\"").at(0)["properties"].Dump(), R"({"level":12,"placement":"reward_revive"})");
    EXPECT_EQ(Calls("ShowRewardedVideo").at(1)["placement"].AsText(), "BoosterMultiplier");
}

TEST_F(AdWrapperTest, InterstitialsAndBannersReachThePublisher) {
    Launch();
    AdWrapper::Banner().EventExpanded.Add(Note("banner "));
    AdWrapper::Banner().Show();
    driver.Wait(1);
    AdWrapper::Interstitial().OnClosed(Note("next")).Show(InterPlaceTo::String(InterPlace::LevelFail));
    driver.Wait(1);
    EXPECT_EQ(trace, "banner next");
    EXPECT_EQ(Calls("ShowInterstitial").at(0)["placement"].AsText(), "inter_level_fail");
}

TEST_F(AdWrapperTest, UnusableSettingsFallBackToTheDefaults) {
    const TempAssets assets;
    assets.Write("Brackwater/AdSettings", "{}");
    // The empty settings file in this added folder is found in place of the real one. The folder
    // must exist until the test ends, so it is created first.
    driver.host.assetFolders.push_back(assets.Folder());
    driver.AllowError("Can't load AdSettings!");
    Launch();
    EXPECT_TRUE(log.Contains("Can't load AdSettings!"));
    EXPECT_EQ(AdWrapper::Pacing().delayBetweenInterstitials, 30);
    EXPECT_TRUE(driver.Until([] { return AdWrapper::Rewarded().IsReady(); }));
}

}  // namespace
}  // namespace Brackwater
