#pragma once

#include "engine/core/Callback.h"
#include "game/ads/AdPlaces.h"

namespace Brackwater {

/// The first levels are free of interstitials and of the banner.
bool HaveAdsBegun(int shownLevel);

/// Runs `next` after an interstitial when one is due and ready, and otherwise at once.
void AfterInterstitial(bool isDue, InterPlace place, Action next);

}  // namespace Brackwater
