/*
 * Gates ads by level and puts an interstitial in front of the game's next step.
 */
#include "game/ads/AdBreaks.h"

#include "game/ads/AdWrapper.h"
#include "game/remote/RemoteConfigsLoader.h"

namespace Brackwater {

bool HaveAdsBegun(int shownLevel) {
    return shownLevel >= Remote().AdFrequency.InterstitialStartsFromLevel;
}

void AfterInterstitial(bool isDue, InterPlace place, Action next) {
    // Fetched before `isDue` is tested, so an AdWrapper must exist even when no ad is due.
    AdInterstitial& interstitial = AdWrapper::Interstitial();
    if (!isDue || !interstitial.IsReady()) return next();
    interstitial.ClearCallbacks().OnClosed(std::move(next)).Show(InterPlaceTo::String(place));
}

}  // namespace Brackwater
