/*
 * Hands out the three steps as references, here where their types are complete. The accessors
 * dereference directly, so the fields must be set beforehand.
 */
#include "meta/collection/boosters/BoostersView.h"

#include "meta/collection/boosters/BoosterOverview.h"
#include "meta/collection/boosters/BoosterPreview.h"
#include "meta/collection/boosters/BoosterRewardView.h"

namespace Brackwater {

BoosterPreview& BoostersView::Preview() const {
    return *_boosterPreview;
}

BoosterRewardView& BoostersView::RewardView() const {
    return *_boosterRewardView;
}

BoosterOverview& BoostersView::Overview() const {
    return *_boosterOverview;
}

}  // namespace Brackwater
