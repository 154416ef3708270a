#include "ui/overlays/health/HealthLevelController.h"

#include "ui/kit/screen/UISpace.h"

namespace Brackwater {

int HealthLevelController::RequestView(Owner owner) {
    HealthLevelView& view = View();
    return view.Request(owner == Owner::Player ? *view.healthLevelPlayerItemPrefab : *view.healthLevelEnemyItemPrefab);
}

void HealthLevelController::ReleaseView(int index) {
    HealthLevelItem* badge = Badge(index);
    if (!badge) return;
    badge->SetFillAmount(1);
    badge->SetShown(true, true);
    View().Release(index);
}

void HealthLevelController::SetPosition(int index, Vec3 position) {
    if (HealthLevelItem* badge = Badge(index)) badge->SetPosition(position);
}

void HealthLevelController::SetPositionWorld(int index, Vec3 worldPosition) {
    SetPosition(index, ConvertToUICoordinates(worldPosition));
}

void HealthLevelController::UpdateView(int index, int value, float fill, Vec3 position) {
    HealthLevelItem* badge = Badge(index);
    if (!badge) return;
    badge->SetPosition(position);
    badge->AnimateValue(float(value));
    badge->SetFill(fill);
}

void HealthLevelController::UpdateViewWolrd(int index, int value, float fill, Vec3 worldPosition) {
    UpdateView(index, value, fill, ConvertToUICoordinates(worldPosition));
}

void HealthLevelController::SetValue(int index, int value) {
    if (HealthLevelItem* badge = Badge(index)) badge->SetValueImmediately(float(value));
}

void HealthLevelController::SetFill(int index, float fill) {
    if (HealthLevelItem* badge = Badge(index)) badge->SetFill(fill);
}

void HealthLevelController::ShowView(int index, bool immediately) {
    if (HealthLevelItem* badge = Badge(index)) badge->SetShown(true, immediately);
}

void HealthLevelController::HideView(int index, bool immediately) {
    if (HealthLevelItem* badge = Badge(index)) badge->SetShown(false, immediately);
}

HealthLevelItem* HealthLevelController::Badge(int index) const {
    return HasView() ? static_cast<HealthLevelItem*>(View().Item(index)) : nullptr;
}

}  // namespace Brackwater
