/*
 * Keeps the state that the ad routines share: the pacing, the mark of a running ad and the banner.
 * The public calls start the private routines, which change that state over several frames, while
 * CountFinishedGame feeds the pacing from outside.
 */
#pragma once

#include "engine/core/Routine.h"
#include "publisher/Ads.h"
#include "publisher/local/Behaviour.h"
#include "publisher/local/CallLog.h"
#include "publisher/local/InterstitialPacing.h"

namespace Engine {
class Object;
}

namespace Publisher {

/// Ads without an ad network: a plainly labelled panel with a short countdown stands in for each.
class LocalAds final : public Ads, public Engine::Referable {
public:
    // Both arguments are kept by reference, so they must outlive this object, and a later change
    // to the behaviour is seen without another call.
    LocalAds(const CallLog& calls, const Behaviour& behaviour) : _calls(calls), _behaviour(behaviour) {}

    /// Tells the game whether there is a video to show.
    void LoadVideo() { EventRewardedVideoLoaded(_behaviour.hasVideos); }
    void CountFinishedGame() { _pacing.GameFinished(); }

    void SetInterstitialDisplayConditions(const InterstitialConditions& conditions) override;
    void ShowRewardedVideo(Engine::Action onRewarded, Engine::Callback<bool> onComplete,
                           const std::string& placement) override;
    void ShowInterstitial(Engine::Action onComplete, bool ignoreConditions, const std::string& placement) override;
    void ShowBanner(Engine::Callback<float> onDisplayed) override;
    void HideBanner() override;

private:
    Engine::Routine PlayVideo(Engine::Action onRewarded, Engine::Callback<bool> onComplete);
    Engine::Routine PlayInterstitial(Engine::Action onComplete, bool isShown);
    // isWatched is set before onWatched runs, and must stay alive until the routine ends.
    Engine::Routine Play(const char* panel, bool& isWatched, Engine::Action onWatched = {});
    Engine::Routine ReportBanner(Engine::Callback<float> onDisplayed);

    const CallLog& _calls;
    const Behaviour& _behaviour;
    InterstitialPacing _pacing;
    bool _isPlaying = false;
    Engine::Ref<Engine::Object> _banner;
};

}  // namespace Publisher
