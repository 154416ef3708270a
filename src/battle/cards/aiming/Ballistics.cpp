/*
 * Solves a throw for its speed, angle and time, given either its peak or its angle.
 */
#include "battle/cards/aiming/Ballistics.h"

#include "engine/physics/Physics.h"

namespace Brackwater::Ballistics {

using Engine::Physics::Gravity;

Flight CalculatePathWithHeight(float distance, float height, float apex) {
    const float rise = std::sqrt(-2 * Gravity.y * apex);
    // With gravity pulling down, sign -1 gives the later root, on the way down. For gravity -10,
    // apex 5 and height 0, the rise is 10 and the time 2.
    const float time = QuadraticEquation(Gravity.y / 2, rise, -height, -1);
    const float angle = std::atan2(rise * time, distance);
    return {rise / std::sin(angle), angle, time};
}

Flight CalculatePath(float distance, float height, float angle) {
    const float cosine = std::cos(angle);
    // Has to come out above 0, which holds while the target lies below the straight line of the
    // throw.
    const float reach = 2 * distance * std::sin(angle) * cosine - 2 * height * cosine * cosine;
    const float speed = std::sqrt(-distance * distance * Gravity.y / reach);
    return {speed, angle, distance / (cosine * speed)};
}

float QuadraticEquation(float a, float b, float c, float sign) {
    // The clamp turns a slightly negative discriminant into the time of the peak.
    return (sign * std::sqrt(std::max(b * b - 4 * a * c, 0.0f)) - b) / (2 * a);
}

}  // namespace Brackwater::Ballistics
