#pragma once

#include "ui/kit/pattern/FadingView.h"

namespace Brackwater {

class BoosterOverview;
class BoosterPreview;
class BoosterRewardView;

/// The backdrop of an opening, and its three steps.
class BoostersView : public FadingView {
public:
    /// Runs each time it has faded out.
    Action onHided;

    BoosterPreview& Preview() const;
    BoosterRewardView& RewardView() const;
    BoosterOverview& Overview() const;

    void OnDisable() override { onHided(); }

    DESCRIBE(BoostersView, FadingView, FIELDS(_boosterPreview, _boosterRewardView, _boosterOverview))

private:
    Ref<BoosterPreview> _boosterPreview;
    Ref<BoosterRewardView> _boosterRewardView;
    Ref<BoosterOverview> _boosterOverview;
};

}  // namespace Brackwater
