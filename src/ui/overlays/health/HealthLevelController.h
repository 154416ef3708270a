#pragma once

#include "ui/kit/pattern/ScreenController.h"
#include "ui/overlays/health/HealthViews.h"

namespace Brackwater {

/// The badges over the units' heads. A unit requests one, drives it by its index and releases it; numbers roll and
/// fills lag by themselves. A call with an index that was never handed out does nothing.
class HealthLevelController : public ScreenController<HealthLevelView> {
public:
    int RequestView(Owner owner);

    /// The badge comes back full and opaque for the next unit of its side.
    void ReleaseView(int index);

    void SetPosition(int index, Vec3 position);
    void SetPositionWorld(int index, Vec3 worldPosition);

    /// Places the badge, rolls its number and moves its fill.
    void UpdateView(int index, int value, float fill, Vec3 position);
    void UpdateViewWolrd(int index, int value, float fill, Vec3 worldPosition);

    /// Shows the number at once.
    void SetValue(int index, int value);
    void SetFill(int index, float fill);

    /// A hidden badge is still held.
    void ShowView(int index, bool immediately = false);
    void HideView(int index, bool immediately = false);

    HealthLevelItem* Badge(int index) const;

    /// Keeps every badge this many UI units below the top of the screen, out of what the screens show there. A badge
    /// over a unit that rises higher waits at that line until its point leaves the screen.
    void SetTopClearance(float units) { _topClearance = units; }

    DESCRIBE(HealthLevelController, ScreenControllerBase, PROPERTIES(_topClearance))

private:
    void Place(HealthLevelItem& badge, Vec3 position) const;

    float _topClearance = 0;
};

}  // namespace Brackwater
