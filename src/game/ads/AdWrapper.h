#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/Singleton.h"
#include "game/ads/AdFormats.h"
#include "game/ads/AdPlaces.h"

namespace Brackwater {

/// The pacing of interstitials until the remote `AdFrequency` arrives.
class AdSettings : public Asset {
public:
    bool isUseDelayBetweenInterstitials = false;  // off: the publisher's own pacing holds
    int delayInSecondsBeforeFirstInterstitialAd = 60;
    int delayBetweenInterstitials = 30;
    int maxGamesBetweenInterstitialAds = 3;
    int delayInSecondsBetweenRewardedVideoAndInterstitial = -1;

    DESCRIBE(AdSettings, Asset,
             FIELDS(isUseDelayBetweenInterstitials, delayInSecondsBeforeFirstInterstitialAd, delayBetweenInterstitials,
                    maxGamesBetweenInterstitialAds, delayInSecondsBetweenRewardedVideoAndInterstitial))
};

/// The game's facade over the publisher's ads. One stands in the start-up scene.
class AdWrapper : public Singleton<AdWrapper> {
public:
    static constexpr std::string_view Version = "QK Edition";

    /// With true when the game goes to the background.
    Event<bool> EventPause;
    static Event<>& EventReady();

    static bool IsReady();
    static const AdSettings& Settings();
    /// Loads the settings ahead of their first use.
    static void Setup() { Settings(); }

    /// This launch's copy of the settings, which may be changed.
    static AdSettings& Pacing();

    static AdRewarded& Rewarded();
    static AdInterstitial& Interstitial();
    static AdBanner& Banner();

    void OnFocusChanged(bool hasFocus) override;

    DESCRIBE(AdWrapper, Component)

private:
    void OnBecameInstance() override;

    std::optional<AdInterstitial> _interstitial;
    std::optional<AdRewarded> _rewarded;
    std::optional<AdBanner> _banner;
};

}  // namespace Brackwater
