/*
 * Carries an object's position into its walker before the crowd's step and the walker's result
 * back after it. `_objectPosition` is shared by both halves: a difference from it tells `Prepare`
 * that something else moved the object. `Warp` moves only the object and leaves the walker to
 * catch up that way.
 */
#include "engine/navigation/NavAgent.h"

#include <array>

#include "engine/navigation/Navigation.h"

namespace Engine {
namespace {

constexpr std::array PatienceSeconds{0.0f, 3.0f, 4.0f, 6.0f};  // by `Avoidance`
constexpr float Rounding = 1e-3f;     // of a position that went through its parents' transforms
constexpr float TurningSpeed = 0.3f;  // below this the course is too uncertain to face
constexpr float Facing = 1e-3f;       // radians

void TurnTowards(Object& object, Vec2 course, float maxRadians) {
    const Vec3 forward = object.Forward();
    const float across = course.x * forward.z - course.y * forward.x;
    const float along = course.x * forward.x + course.y * forward.z;
    // With the course straight behind, `along` is negative, so this does not pass and the object
    // still turns.
    if (std::abs(across) < Facing * along) return;
    // Positive turns lead from z towards x: facing (0, 1) with a course of (1, 0) gives 90
    // degrees.
    const float turn = std::min(std::max(std::atan2(across, along), -maxRadians), maxRadians);
    object.SetRotation(glm::normalize(glm::angleAxis(turn, Axis::Up) * object.Rotation()));
}

}  // namespace

Vec3 NavAgent::Destination() const {
    return {_walker.Destination().x, 0, _walker.Destination().y};
}

void NavAgent::Warp(Vec3 point) {
    _walker.Stop();
    GetObject().SetPosition(speed > 0 ? PerLaunch<Navigation>().NearestWalkable(point) : point);
}

void NavAgent::OnDisable() {
    Leave();
    _walker.Stop();
}

Walker& NavAgent::Prepare() {
    const Object& object = GetObject();
    const Vec2 position(object.Position().x, object.Position().z);
    // The position read back may differ slightly from the one `Apply` set. Without the tolerance,
    // that alone would make the walker look up its place again.
    if (glm::any(glm::greaterThan(glm::abs(position - _objectPosition), Vec2(Rounding)))) {
        _walker.SetPosition(position);
        _objectPosition = position;
    }
    if (goal) SetDestination(goal->Position());
    _walker.speed = speed;
    // `Walker::Advance` takes a square root of this.
    _walker.acceleration = std::max(acceleration, 0.0f);
    _walker.stoppingDistance = stoppingDistance;
    _walker.radius = radius * std::abs(object.WorldScale().x);
    _walker.patience = PatienceSeconds[size_t(avoidance)];
    return _walker;
}

void NavAgent::Apply(float deltaTime) {
    Object& object = GetObject();
    if (_walker.Position() != _objectPosition) {
        _objectPosition = _walker.Position();
        object.SetPosition({_objectPosition.x, object.Position().y, _objectPosition.y});
    }
    const Vec2 course = _walker.Velocity();
    if (updateRotation && glm::dot(course, course) > TurningSpeed * TurningSpeed) {
        TurnTowards(object, course, glm::radians(angularSpeed) * deltaTime);
    }
}

}  // namespace Engine
