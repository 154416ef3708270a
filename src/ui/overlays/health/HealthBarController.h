#pragma once

#include "ui/kit/pattern/ScreenController.h"
#include "ui/overlays/health/HealthViews.h"

namespace Brackwater {

/// Plain health bars, driven by index as the badges are. Start-up does not create it.
class HealthBarController : public ScreenController<HealthBarView> {
public:
    int RequestBar() { return View().Request(*View().healthBarItemPrefab); }

    /// The bar is not reset.
    void ReleaseBar(int index) { View().Release(index); }

    void SetPosition(int index, Vec3 position);
    void SetPositionWorld(int index, Vec3 worldPosition);

    /// Moves the fill from where the back fill is, unless that is already there.
    void SetValue(int index, float fill);
    void UpdateBar(int index, float fill, Vec3 position);
    void UpdateBarWorld(int index, float fill, Vec3 worldPosition);

    void ShowBar(int index, bool immediately = false);
    void HideBar(int index, bool immediately = false);

    DESCRIBE(HealthBarController, ScreenControllerBase)
};

}  // namespace Brackwater
