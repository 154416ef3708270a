#include "publisher/local/PublisherTest.h"

namespace Publisher {
namespace {

using testing::ElementsAre;

class LocalAdsTest : public PublisherTest {
protected:
    void ShowVideo() {
        Sdk().GetAds().ShowRewardedVideo([this] { ++earned; },
                                         [this](bool isRewarded) { rewards.push_back(isRewarded); }, "place");
    }

    /// Asks for an interstitial, waits until it is over, and tells whether one was shown.
    bool ShowsInterstitial() {
        bool isOver = false;
        Sdk().GetAds().ShowInterstitial([&] { isOver = true; }, false, "place");
        EXPECT_FALSE(isOver);
        world->Run(0.1f);
        const bool isShown = Panel() != nullptr;
        if (isShown) world->Run(Panel()->seconds);
        // The callback must come even when no interstitial was shown, or a game waiting for it
        // would hang.
        EXPECT_TRUE(isOver);
        return isShown;
    }

    std::vector<bool> rewards;  // told at each close
    int earned = 0;             // rewards told before the close
};

TEST_F(LocalAdsTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    Launch();
    std::vector<bool> loads;
    Sdk().GetAds().EventRewardedVideoLoaded.Add([&](bool isLoaded) { loads.push_back(isLoaded); });
    world->Run(0.1f);

    ShowVideo();
    world->Run(1);
    Tap(&StandInPanel::btnCancel);
    ShowVideo();
    world->Run(1);
    EXPECT_THAT(rewards, ElementsAre(false));
    world->Run(5);
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_EQ(earned, 1);
    // One load at the start, and another after each of the two videos, whether cancelled or
    // watched.
    EXPECT_THAT(loads, ElementsAre(true, true, true));

    publisher->SetBehaviour({.hasVideos = false});
    EXPECT_FALSE(loads.back());
    ShowVideo();
    world->Step();
    // With no video to show, the close callback still comes, with false.
    EXPECT_THAT(rewards, ElementsAre(false, true, false));
}

TEST_F(LocalAdsTest, AVideoThatLingersPaysSomeFramesBeforeItCloses) {
    Launch();
    publisher->SetBehaviour({.ads = AdOutcome::PaysThenLingers});
    ShowVideo();
    world->Step();
    world->Step();
    // The reward is told while the video is still open, so a game must not expect both callbacks
    // in one frame.
    EXPECT_EQ(earned, 1);
    EXPECT_THAT(rewards, testing::IsEmpty());
    world->Run(0.5f);
    EXPECT_EQ(earned, 1);
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(LocalAdsTest, InterstitialsKeepToTheirConditions) {
    Launch();
    Sdk().GetAds().SetInterstitialDisplayConditions(
        {.delayBeforeFirst = 10, .delayBetween = 20, .maxGamesBetween = 2, .delayAfterRewardedVideo = 5});
    world->Run(9);
    // ShowsInterstitial itself runs 0.1 s before it looks, so this asks at about 9.1 s of the 10
    // s.
    EXPECT_FALSE(ShowsInterstitial());
    world->Run(1);
    EXPECT_TRUE(ShowsInterstitial());

    world->Run(19);
    EXPECT_FALSE(ShowsInterstitial());
    world->Run(1);
    EXPECT_TRUE(ShowsInterstitial());

    Sdk().GetAnalytics().NotifyGameFinished(true, 0, "1");
    EXPECT_FALSE(ShowsInterstitial());
    Sdk().GetAnalytics().NotifyGameFinished(false, 0, "2");
    // The second finished game lifts the 20 s wait, as maxGamesBetween is 2.
    EXPECT_TRUE(ShowsInterstitial());

    // Gets the 20 s between interstitials out of the way, so that just the video can hold the next
    // one back.
    world->Run(30);
    ShowVideo();
    world->Run(6);
    // More than 5 s have passed since the video began, but not since it closed, and the delay
    // counts from the close.
    EXPECT_FALSE(ShowsInterstitial());
    world->Run(3);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(LocalAdsTest, ThereIsOneBannerUntilItIsHidden) {
    Launch();
    float height = 0;
    Sdk().GetAds().ShowBanner({});
    Sdk().GetAds().ShowBanner([&](float shown) { height = shown; });
    world->Step();
    EXPECT_GT(height, 0);
    const Engine::Object& screen = Engine::UICamera::Main()->GetObject();
    // The second request replaces or joins the first without adding a banner, yet its callback
    // still learns the height.
    EXPECT_EQ(screen.ChildCount(), 1);

    Sdk().GetAds().HideBanner();
    world->Step();
    EXPECT_EQ(screen.ChildCount(), 0);
}

}  // namespace
}  // namespace Publisher
