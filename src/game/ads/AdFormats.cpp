/*
 * Passes the publisher's ad callbacks on to the game as lasting events and one-time callbacks. A
 * rewarded video goes from a load report to Show, then to a reward and a close, and its two flags
 * follow that path. The interstitial keeps only its closed callback and the time of the last
 * close. The banner has no state of its own and just forwards calls and the display report.
 */
#include "game/ads/AdFormats.h"

#include "engine/core/Time.h"
#include "framework/log/A.h"
#include "game/save/SaveSystem.h"
#include "publisher/Services.h"

namespace Brackwater {
namespace {

constexpr std::string_view RewardedTag = "[AdRewarded]";
constexpr std::string_view InterstitialTag = "[AdInterstitial]";
constexpr std::string_view BannerTag = "[AdBanner]";

Publisher::Ads& Ads() {
    return Publisher::Sdk().GetAds();
}

// The substitute appears only in the log; the publisher still gets the empty text.
std::string NameForLog(const RookEnum::Name& place) {
    return place.text.empty() ? "Unnamed" : place.text;
}

}  // namespace

AdRewarded::AdRewarded() {
    Ads().EventRewardedVideoLoaded.Add(this, &AdRewarded::LoadedHandler);
    A::Verbose("Initialized.", RewardedTag);
}

AdRewarded& AdRewarded::ClearCallbacks() {
    return OnReady(nullptr).OnSuccess(nullptr).OnClosed(nullptr);
}

// Waits for the next load report, even when a video is ready already, so check IsReady first.
AdRewarded& AdRewarded::OnReady(Action callback) {
    _readyCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnSuccess(Action callback) {
    _successCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnClosed(Action callback) {
    _closedCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::Show(const RookEnum::Name& place) {
    // Stays false until LoadedHandler reports another video.
    _isReady = false;
    // Must be reset for each video, or RewardHandler would take the new reward for a repeat.
    _isRewardedSuccess = false;
    Publisher::Sdk().GetAnalytics().TrackCustomEvent("RV",
                                                     {{"placement", place.text}, {"level", Saved().displayLevelIndex}});
    A::Verbose(fmt::format("Show on `{}`.", NameForLog(place)), RewardedTag);
    Ads().ShowRewardedVideo({this, &AdRewarded::RewardHandler}, {this, &AdRewarded::CloseHandler}, place.text);
    return *this;
}

void AdRewarded::LoadedHandler(bool isLoaded) {
    A::Verbose(fmt::format("Video is ready (isLoaded: {0}).", isLoaded), RewardedTag);
    _isReady = isLoaded;
    // A failed load keeps the ready callback for a later success.
    if (!isLoaded) return;
    EventReady();
    _readyCallback.CallOnce();
}

void AdRewarded::RewardHandler() {
    // The reward can arrive here from the publisher and again through CloseHandler. `exchange`
    // returns the old flag, so only the first arrival after a Show goes on.
    if (std::exchange(_isRewardedSuccess, true)) return;
    EventSuccess();
    _successCallback.CallOnce();
}

void AdRewarded::CloseHandler(bool isRewarded) {
    // Covers a reward that is reported only at the close, and comes first so that success is
    // handled before closing.
    if (isRewarded) RewardHandler();
    EventClose();
    _closedCallback.CallOnce();
}

AdInterstitial::AdInterstitial() {
    A::Verbose("Initialized.", InterstitialTag);
}

AdInterstitial& AdInterstitial::OnClosed(Action callback) {
    _closedCallback = std::move(callback);
    return *this;
}

AdInterstitial& AdInterstitial::Show(const RookEnum::Name& place) {
    A::Verbose(fmt::format("Show on `{}` place.", NameForLog(place)), InterstitialTag);
    // With `ignoreConditions` false, the pacing conditions set in AdWrapper stay in force.
    Ads().ShowInterstitial({this, &AdInterstitial::HiddenHandler}, /*ignoreConditions=*/false, place.text);
    return *this;
}

// The callback runs before the event, the reverse of the order in AdRewarded. Both run before the
// time is stored, so code they call still reads the previous close from LastInterstitialTime.
void AdInterstitial::HiddenHandler() {
    _closedCallback.CallOnce();
    EventClosed();
    A::Verbose("Closed.", InterstitialTag);
    _lastInterstitialTime = static_cast<float>(Time::UnscaledNow());
}

AdBanner::AdBanner() {
    A::Verbose("Initialized.", BannerTag);
}

void AdBanner::Show() {
    A::Verbose("Show.", BannerTag);
    Ads().ShowBanner({this, &AdBanner::DisplayedHandler});
}

void AdBanner::Hide() {
    A::Verbose("Hide.", BannerTag);
    Ads().HideBanner();
}

void AdBanner::DisplayedHandler(float height) {
    A::Verbose(fmt::format("Expanded. ({0})", height), BannerTag);
    EventExpanded();
}

}  // namespace Brackwater
