/*
 * Sets up the ads when the wrapper becomes the instance, and gives static access to its three
 * formats. The settings are copied into the launch's pacing, sent to the publisher if enabled, and
 * only then are the formats built and readiness announced. The event and the pacing live in
 * per-launch state outside the component, so they can be reached before an instance exists.
 */
#include "game/ads/AdWrapper.h"

#include "game/settings/LoadSettings.h"
#include "publisher/Services.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[AdWrapper]";

struct State {
    Event<> eventReady;
    AdSettings pacing;
};

// The complaint belongs to a missing instance. The accessors then dereference an optional, which
// is filled only in OnBecameInstance.
AdWrapper& Current(std::string_view complaint) {
    A::Assert(!AdWrapper::Instance(), complaint, Tag);
    return *Ref(AdWrapper::Instance());
}

}  // namespace

void AdWrapper::OnBecameInstance() {
    A::Verbose(fmt::format("Initialized. Version {}", Version), Tag);
    // Overwrites the launch's copy, so changes made to Pacing() before this point are lost. The
    // reference is bound to that copy, not to the loaded asset.
    const AdSettings& pacing = Pacing() = Settings();
    if (pacing.isUseDelayBetweenInterstitials) {
        Publisher::Sdk().GetAds().SetInterstitialDisplayConditions({
            .delayBeforeFirst = pacing.delayInSecondsBeforeFirstInterstitialAd,
            .delayBetween = pacing.delayBetweenInterstitials,
            .maxGamesBetween = pacing.maxGamesBetweenInterstitialAds,
            .delayAfterRewardedVideo = pacing.delayInSecondsBetweenRewardedVideoAndInterstitial,
        });
    }
    _interstitial.emplace();
    _rewarded.emplace();
    _banner.emplace();
    // Comes last because a listener may ask for a format at once. The second pair of parentheses
    // raises the event.
    EventReady()();
}

void AdWrapper::OnFocusChanged(bool hasFocus) {
    EventPause(!hasFocus);
    A::Verbose(fmt::format("Application Pause: {0}", !hasFocus), Tag);
}

Event<>& AdWrapper::EventReady() {
    return PerLaunch<State>().eventReady;
}

// Logs a warning on each call without an instance, so polling it every frame fills the log.
bool AdWrapper::IsReady() {
    if (!Instance()) A::Warning("Not ready yet!", Tag);
    return Instance() != nullptr;
}

const AdSettings& AdWrapper::Settings() {
    return LoadSettings<AdSettings>(Tag);
}

AdSettings& AdWrapper::Pacing() {
    return PerLaunch<State>().pacing;
}

AdRewarded& AdWrapper::Rewarded() {
    return *Current("Rewarded not initialized!")._rewarded;
}

AdInterstitial& AdWrapper::Interstitial() {
    return *Current("Interstitial not initialized!")._interstitial;
}

AdBanner& AdWrapper::Banner() {
    return *Current("Banner not initialized!")._banner;
}

}  // namespace Brackwater
