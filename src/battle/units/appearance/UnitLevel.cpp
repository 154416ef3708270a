/*
 * Keeps a badge from the shared HealthLevelController over a unit, known here only by its index.
 * Changes of health and damage arrive as events and refresh number and fill, while the position is
 * checked in every LateUpdate. The index is requested in OnCreate, released and replaced by
 * Recreate, and released in OnDestroy.
 */
#include "battle/units/appearance/UnitLevel.h"

#include "battle/units/Unit.h"
#include "battle/units/combat/Health.h"
#include "battle/units/combat/UnitDamage.h"
#include "engine/core/Log.h"
#include "engine/ui/UIPanel.h"
#include "framework/core/RookEngine.h"
#include "game/utils/Utils.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/health/HealthLevelController.h"

namespace Brackwater {
namespace {

HealthLevelController& Badges() {
    return The<HealthLevelController>();
}

}  // namespace

void UnitLevel::OnCreate() {
    _unit = GetComponent<Unit>();
    if (origin) _badgeOffset = GetObject().ToLocal(origin->Position());
    GetComponent<UnitDamage>()->OnDamageChanged.Add(this, &UnitLevel::UpdateLevel);
    _unit->UnitHealth().OnHealthChanged.Add(this, &UnitLevel::UpdateLevel);
    _unit->UnitHealth().OnMaxHealthChanged.Add(this, &UnitLevel::UpdateMaxLevel);
    // Comes after _unit and _badgeOffset are set, because it reads the unit's owner and level and
    // places the badge by that offset.
    RequestBadge();
}

void UnitLevel::OnDestroy() {
    Badges().ReleaseView(_healthLevelIndex);
}

void UnitLevel::RequestBadge() {
    _healthLevelIndex = Badges().RequestView(_unit->GetOwner());
    // Forgets where the old badge stood. Otherwise UpdatePosition below would take a unit that has
    // not moved as already placed, and leave the new badge without a position.
    _shownAt.reset();
    _currentLevel = Utils::GetUnitLevel(_unit->CurrentHP(), _unit->Damage());
    // The level at this moment becomes the full fill, which is why the fill starts at 1.
    SetMaxLevel(_currentLevel);
    Badges().SetFill(_healthLevelIndex, 1);
    Badges().SetValue(_healthLevelIndex, _currentLevel);
    UpdatePosition();
    showLevel ? Show(true) : Hide(true);
}

void UnitLevel::Recreate() {
    Badges().ReleaseView(_healthLevelIndex);
    RequestBadge();
    UpdateLevel();
}

void UnitLevel::Show(bool immediately) {
    Badges().ShowView(_healthLevelIndex, immediately);
}

void UnitLevel::Hide(bool immediately) {
    Badges().HideView(_healthLevelIndex, immediately);
}

void UnitLevel::UpdateLevel() {
    // A dead unit's badge fades with its last number, as the level is not worked out again.
    if (_unit->CurrentHP() <= 0) return Hide(false);
    _currentLevel = Utils::GetUnitLevel(_unit->CurrentHP(), _unit->Damage());
    // Level 15 of a maximum of 20 fills 0.75. SetMaxLevel keeps the divisor at 1 or more.
    const float fill = static_cast<float>(_currentLevel) / _maxLevel;
    _shownAt = ConvertToUICoordinates(BadgePosition());
    Badges().UpdateView(_healthLevelIndex, _currentLevel, fill, *_shownAt);
}

void UnitLevel::UpdateMaxLevel() {
    SetMaxLevel(_currentLevel);
    UpdateLevel();
}

void UnitLevel::SetMaxLevel(int level) {
    if (level < 1) Log::Warning("The unit {} has a maximum level of {}; using 1.", GetObject().Name(), level);
    _maxLevel = std::max(level, 1);
}

void UnitLevel::UpdatePosition() {
    // A quarter of a pixel does not show, and a unit jostled in a crowd moves less than that in most frames.
    const UIRoot* root = UIRoot::Main();
    const float unseen = root ? root->UnitsPerPixel() / 4 : 0;
    const Vec3 point = ConvertToUICoordinates(BadgePosition());
    // The comparison is with the last placed point, not the last frame's, so slow drift adds up
    // until it shows. At 0.8 units per pixel the limit is 0.2, and a move of 0.3 on one axis is
    // enough to place the badge again. Without a UI root the limit is 0, which no distance is
    // below, so the badge is placed every frame.
    if (_shownAt && glm::all(glm::lessThan(glm::abs(point - *_shownAt), Vec3(unseen)))) return;
    _shownAt = point;
    Badges().SetPosition(_healthLevelIndex, point);
}

}  // namespace Brackwater
