#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Publisher {

/// When an interstitial may be shown. Delays are real seconds; a negative value switches its condition off.
struct InterstitialConditions {
    int delayBeforeFirst = 60;
    int delayBetween = 60;
    int maxGamesBetween = 3;  ///< after this many finished games, `delayBetween` is not waited for
    int delayAfterRewardedVideo = -1;
    int delayBeforeFirstOfSession = -1;
    float delayAfterAppOpenAd = -1;
};

/// The publisher's ads. Each completion is called exactly once, in a later frame, also when no ad was shown.
class Ads {
public:
    /// Raised with true when a rewarded video has loaded, and with false when loading one failed.
    Engine::Event<bool> EventRewardedVideoLoaded;

    virtual void SetInterstitialDisplayConditions(const InterstitialConditions& conditions) = 0;
    /// `onRewarded` is called when the reward is earned, which can be some frames before the video closes. The
    /// completion, at the close, is told whether it was earned.
    virtual void ShowRewardedVideo(Engine::Action onRewarded, Engine::Callback<bool> onComplete,
                                   const std::string& placement) = 0;
    virtual void ShowInterstitial(Engine::Action onComplete, bool ignoreConditions, const std::string& placement) = 0;
    /// The callback is told the banner's height in UI units.
    virtual void ShowBanner(Engine::Callback<float> onDisplayed) = 0;
    virtual void HideBanner() = 0;

protected:
    ~Ads() = default;
};

}  // namespace Publisher
