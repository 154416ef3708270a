#pragma once

#include "engine/core/Component.h"
#include "framework/core/Systems.h"

namespace Engine {
class SphereCollider;
}

namespace Brackwater {

/// The space key adds coins.
class MoneyCheatSystem : public ISystem, public IExecuteSystem {
public:
    void Execute() override;

    DESCRIBE(MoneyCheatSystem, ISystem)
};

/// The keys 1 to 4 set the time scale.
class TimeShifter : public Component {
public:
    float SpeedKey1 = 1;
    float SpeedKey2 = 0.3f;
    float SpeedKey3 = 0.1f;
    float SpeedKey4 = 3;

    void Update() override;

    DESCRIBE(TimeShifter, Component, FIELDS(SpeedKey1, SpeedKey2, SpeedKey3, SpeedKey4))
};

/// Puts the save record on a chosen level, without storing it.
class EditorGameUtils : public Component {
public:
    int setCurrentLevel = 34;  // as the player counts

    void SetCurrentLevel();

    DESCRIBE(EditorGameUtils, Component, FIELDS(setCurrentLevel), METHODS(SetCurrentLevel))
};

/// Marks its object's sphere collider, and a colour, for a scene editor to draw. It does nothing in the game.
class SphereColliderGizmo : public Component {
public:
    Ref<SphereCollider> sphereCollider;
    Color color;

    DESCRIBE(SphereColliderGizmo, Component, FIELDS(sphereCollider, color))
};

}  // namespace Brackwater
