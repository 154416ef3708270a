/*
 * Derives a unit's badge number from its stats and draws random places and turns.
 */
#include "game/utils/Utils.h"

#include "engine/core/Random.h"

namespace Brackwater::Utils {

int GetUnitLevel(float health, float damage) {
    constexpr float LevelsPerPoint = 10;
    // Any fraction counts as a full step: health 1.5 and damage 0.52 make 20.2, which gives 21.
    return CeilToInt((health + damage) * LevelsPerPoint);
}

Vec3 GetRandomPosition(float radius) {
    // Both axes are drawn separately, so a corner about 1.41 times the radius away can come up.
    const float x = Random::Range(-radius, radius);
    const float z = Random::Range(-radius, radius);
    return {x, 0, z};
}

Quat GetRandomRotation() {
    return AngleAxis(Random::Range(-180.0f, 180.0f), Axis::Up);
}

}  // namespace Brackwater::Utils
