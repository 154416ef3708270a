/*
 * Plays the ads as routines: a request is logged at once, and its callbacks come from the routine
 * in a later frame. Rewarded videos and interstitials share Play and the _isPlaying flag, which
 * refuses an ad while another runs. The time at which each closes goes to the pacing, which judges
 * later interstitials by it. A request that is refused still gets its completion callback.
 */
#include "publisher/local/LocalAds.h"

#include "engine/core/Time.h"
#include "engine/ui/UIWidget.h"
#include "publisher/local/StandInPanel.h"

namespace Publisher {

using namespace Engine;

namespace {

constexpr int LingeringFrames = 10;  // between the reward and the close of a video that lingers

}  // namespace

void LocalAds::SetInterstitialDisplayConditions(const InterstitialConditions& conditions) {
    _calls.Record("SetInterstitialDisplayConditions",
                  {
                      {"delayBeforeFirst", conditions.delayBeforeFirst},
                      {"delayBetween", conditions.delayBetween},
                      {"maxGamesBetween", conditions.maxGamesBetween},
                      {"delayAfterRewardedVideo", conditions.delayAfterRewardedVideo},
                      {"delayBeforeFirstOfSession", conditions.delayBeforeFirstOfSession},
                      {"delayAfterAppOpenAd", conditions.delayAfterAppOpenAd},
                  });
    _pacing.SetConditions(conditions);
}

void LocalAds::ShowRewardedVideo(Action onRewarded, Callback<bool> onComplete, const std::string& placement) {
    _calls.Record("ShowRewardedVideo", {{"placement", placement}});
    Routines::Start(this, PlayVideo(std::move(onRewarded), std::move(onComplete)));
}

void LocalAds::ShowInterstitial(Action onComplete, bool ignoreConditions, const std::string& placement) {
    // Decided before the routine starts, so that the log line and the routine agree.
    // ignoreConditions skips the pacing, but not the check for an ad that is already playing.
    const bool isShown = !_isPlaying && (ignoreConditions || _pacing.Allows(Time::UnscaledNow()));
    _calls.Record("ShowInterstitial", {{"placement", placement}, {"isShown", isShown}});
    Routines::Start(this, PlayInterstitial(std::move(onComplete), isShown));
}

void LocalAds::ShowBanner(Callback<float> onDisplayed) {
    _calls.Record("ShowBanner");
    if (!_banner) _banner = CreateOverlay("Publisher/Banner");
    Routines::Start(this, ReportBanner(std::move(onDisplayed)));
}

void LocalAds::HideBanner() {
    _calls.Record("HideBanner");
    // The member is emptied as well, so a ReportBanner still waiting for its frame reports a
    // height of 0.
    if (Object* banner = std::exchange(_banner, nullptr)) banner->Destroy();
}

Routine LocalAds::PlayVideo(Action onRewarded, Callback<bool> onComplete) {
    // Play writes to this by reference; it lives in this routine's frame, which lasts until Play
    // has ended.
    bool isRewarded = false;
    if (_behaviour.hasVideos && !_isPlaying) {
        co_await Play("Publisher/RewardedVideo", isRewarded, std::move(onRewarded));
        _pacing.RewardedVideoClosed(Time::UnscaledNow());
    } else {
        co_await NextFrame();
    }
    onComplete(isRewarded);
    // The next video is announced a frame after onComplete, also when none was played.
    co_await NextFrame();
    LoadVideo();
}

Routine LocalAds::PlayInterstitial(Action onComplete, bool isShown) {
    if (isShown) {
        bool isWatched = false;
        co_await Play("Publisher/Interstitial", isWatched);
        _pacing.InterstitialClosed(Time::UnscaledNow());
    } else {
        co_await NextFrame();
    }
    onComplete();
}

Routine LocalAds::Play(const char* panel, bool& isWatched, Action onWatched) {
    _isPlaying = true;
    if (_behaviour.ads == AdOutcome::Ask) {
        co_await StandInPanel::Ask(panel, "", isWatched);
    } else {
        isWatched = _behaviour.ads != AdOutcome::Abandoned;
        co_await NextFrame();
    }
    // The reward comes before the lingering, so with PaysThenLingers the game hears onRewarded at
    // least ten frames before onComplete.
    if (isWatched) onWatched();
    if (_behaviour.ads == AdOutcome::PaysThenLingers) {
        for (int frame = 0; frame < LingeringFrames; ++frame) co_await NextFrame();
    }
    _isPlaying = false;
}

Routine LocalAds::ReportBanner(Callback<float> onDisplayed) {
    co_await NextFrame();
    const UIWidget* widget = _banner ? _banner->GetComponent<UIWidget>() : nullptr;
    onDisplayed(widget ? widget->Height() : 0);
}

}  // namespace Publisher
