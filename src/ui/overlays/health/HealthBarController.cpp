/*
 * Forwards calls made by index to the view's bars, turning world points into UI space on the way.
 * An index for which the view gives no bar is ignored.
 */
#include "ui/overlays/health/HealthBarController.h"

#include "ui/kit/screen/UISpace.h"

namespace Brackwater {

void HealthBarController::SetPosition(int index, Vec3 position) {
    if (HealthBarItem* bar = View().Item(index)) bar->SetPosition(position);
}

void HealthBarController::SetPositionWorld(int index, Vec3 worldPosition) {
    SetPosition(index, ConvertToUICoordinates(worldPosition));
}

void HealthBarController::SetValue(int index, float fill) {
    HealthBarItem* bar = View().Item(index);
    // Callers may send the same value every frame: a fill that is already about right starts no
    // new animation.
    if (bar && !Approximately(bar->FillAmount(), fill)) bar->AnimateFillAmount(fill);
}

void HealthBarController::UpdateBar(int index, float fill, Vec3 position) {
    SetPosition(index, position);
    SetValue(index, fill);
}

void HealthBarController::UpdateBarWorld(int index, float fill, Vec3 worldPosition) {
    // The point is converted once here, so both world and UI callers share the same path from
    // UpdateBar on.
    UpdateBar(index, fill, ConvertToUICoordinates(worldPosition));
}

void HealthBarController::ShowBar(int index, bool immediately) {
    if (HealthBarItem* bar = View().Item(index)) bar->SetShown(true, immediately);
}

void HealthBarController::HideBar(int index, bool immediately) {
    if (HealthBarItem* bar = View().Item(index)) bar->SetShown(false, immediately);
}

}  // namespace Brackwater
