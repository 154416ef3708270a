/*
 * Turns an area's local rectangle into a world footprint; a mirrored scale still gives positive
 * half sizes.
 */
#include "engine/navigation/NavArea.h"

namespace Engine {

Footprint NavArea::GetFootprint() const {
    const Object& object = GetObject();
    const Vec3 middle = object.ToWorld({center.x, 0, center.y});
    const Vec3 scale = object.WorldScale();
    // An object whose right axis is vertical has no heading on the ground, so the world's x stands
    // in.
    const Vec3 right = Normalized(Flat(object.Right()));
    return {.center = {middle.x, middle.z},
            .halfSize = glm::abs(size * Vec2(scale.x, scale.z)) / 2.0f,
            .right = right == Vec3(0) ? Vec2(1, 0) : Vec2(right.x, right.z)};
}

}  // namespace Engine
