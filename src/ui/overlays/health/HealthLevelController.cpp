/*
 * Drives pooled badges by index: each call looks its badge up and does nothing if there is none.
 * World points are first converted to UI coordinates, and both ways of positioning end in Place,
 * which applies the top clearance.
 */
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
    // Besides filling the bar this ends a running fill move, and the next line kills a running
    // fade, so neither carries over to the next holder of the badge.
    badge->SetFillAmount(1);
    badge->SetShown(true, true);
    View().Release(index);
}

void HealthLevelController::SetPosition(int index, Vec3 position) {
    if (HealthLevelItem* badge = Badge(index)) Place(*badge, position);
}

void HealthLevelController::SetPositionWorld(int index, Vec3 worldPosition) {
    SetPosition(index, ConvertToUICoordinates(worldPosition));
}

void HealthLevelController::UpdateView(int index, int value, float fill, Vec3 position) {
    HealthLevelItem* badge = Badge(index);
    if (!badge) return;
    Place(*badge, position);
    // The number rolls here, whereas SetValue ends a roll and shows its number at once.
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

void HealthLevelController::Place(HealthLevelItem& badge, Vec3 position) const {
    // Under what the screen shows at its top the badge waits at its edge, and once its point is off the screen it
    // is gone with it.
    const float screenTop = UISize().y / 2, half = badge.Widget().Height() / 2;
    // With a screen 1000 high, a clearance of 100 and a badge 40 high, screenTop is 500, half is
    // 20 and highest is 380.
    const float highest = screenTop - _topClearance - half;
    // In that example a y of 400 is held at 380, while 520 or more is kept as it is, which lets
    // the badge go off the screen with its unit.
    if (position.y > highest && position.y < screenTop + half) position.y = highest;
    badge.SetPosition(position);
}

HealthLevelItem* HealthLevelController::Badge(int index) const {
    // The cast holds because RequestView asks the view for copies of HealthLevelItem prefabs.
    return HasView() ? static_cast<HealthLevelItem*>(View().Item(index)) : nullptr;
}

}  // namespace Brackwater
