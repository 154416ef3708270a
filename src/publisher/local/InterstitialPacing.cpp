/*
 * Decides whether an interstitial may show now, from the times of the last ads and the games
 * finished since.
 */
#include "publisher/local/InterstitialPacing.h"

namespace Publisher {

void InterstitialPacing::InterstitialClosed(double now) {
    _lastInterstitial = now;
    _gamesSinceInterstitial = 0;
}

bool InterstitialPacing::Allows(double now) const {
    if (_lastRewardedVideo && now - *_lastRewardedVideo < _conditions.delayAfterRewardedVideo) return false;
    if (!_lastInterstitial) return now >= _conditions.delayBeforeFirst && now >= _conditions.delayBeforeFirstOfSession;

    // A negative maxGamesBetween turns the count off and leaves only the delay; with 3, the third
    // finished game is enough.
    const bool hasPlayedEnough =
        _conditions.maxGamesBetween >= 0 && _gamesSinceInterstitial >= _conditions.maxGamesBetween;
    return hasPlayedEnough || now - *_lastInterstitial >= _conditions.delayBetween;
}

}  // namespace Publisher
