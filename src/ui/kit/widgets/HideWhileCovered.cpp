/*
 * Zeroes the widget's alpha in each late update that finds the target covered; no target counts as
 * uncovered.
 */
#include "ui/kit/widgets/HideWhileCovered.h"

#include "engine/ui/input/UICamera.h"

namespace Brackwater {

void HideWhileCovered::OnCreate() {
    if (!target) target = Widget().ParentWidget();
}

bool HideWhileCovered::IsTargetCovered() const {
    return target && UICamera::IsCovered(*target);
}

}  // namespace Brackwater
