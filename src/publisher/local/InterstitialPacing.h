#pragma once

#include <optional>

#include "publisher/Ads.h"

namespace Publisher {

/// Applies the display conditions of interstitials. Times are real seconds since the launch.
class InterstitialPacing {
public:
    void SetConditions(const InterstitialConditions& conditions) { _conditions = conditions; }

    void GameFinished() { ++_gamesSinceInterstitial; }
    void RewardedVideoClosed(double now) { _lastRewardedVideo = now; }
    void InterstitialClosed(double now);

    bool Allows(double now) const;

private:
    InterstitialConditions _conditions;
    std::optional<double> _lastInterstitial;
    std::optional<double> _lastRewardedVideo;
    int _gamesSinceInterstitial = 0;
};

}  // namespace Publisher
