#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Unit;

/// The badge over a unit: a number made of its health and damage, and a fill that shows how much of that is left.
class UnitLevel : public Component {
public:
    void Show(bool immediately);
    void Hide(bool immediately);

    /// Takes a new badge, in the look of the unit's present side.
    void Recreate();
    void UpdateLevel();
    void UpdateMaxLevel();
    void UpdatePosition();

    void OnCreate() override;
    void Start() override { UpdateLevel(); }
    void LateUpdate() override { UpdatePosition(); }
    void OnDestroy() override;

    DESCRIBE(UnitLevel, Component, FIELDS(origin, showLevel), PROPERTIES(_currentLevel, _maxLevel, _healthLevelIndex))

private:
    void RequestBadge();
    void SetMaxLevel(int level);
    Vec3 BadgePosition() const { return GetObject().ToWorld(_badgeOffset); }

    Ref<Object> origin;
    bool showLevel = true;

    Ref<Unit> _unit;
    Vec3 _badgeOffset{0};  // of `origin`; noted once, so that no frame works out the poses of all that lies between
    std::optional<Vec3> _shownAt;  // where the badge was last put, so that a unit that stands leaves it alone
    int _healthLevelIndex = -1;
    int _currentLevel = 0;
    int _maxLevel = 0;  // the level that counts as a full fill
};

}  // namespace Brackwater
