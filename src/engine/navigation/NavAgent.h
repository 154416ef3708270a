#pragma once

#include "engine/core/Component.h"
#include "engine/core/Roster.h"
#include "engine/navigation/Walker.h"

namespace Engine {

/// How an agent treats others. With `None` it walks through them and is never pushed, so it always reaches its very
/// spot. The higher the quality, the longer it looks for a way round a crowd before it waits for a gap.
enum class Avoidance { None, Low, Medium, High };
DESCRIBE_ENUM(Avoidance, None, Low, Medium, High)

/// Walks its object over the flat ground, round obstacles and other agents, until it is inside its stopping distance;
/// to a destination that cannot be reached it comes as near as it can. It leaves the object's height alone, and goes
/// on from wherever something else puts the object. With speed 0 nothing moves it.
class NavAgent : public Component, public Roster<NavAgent> {
public:
    float speed = 3.5f;
    float angularSpeed = 360;  // degrees per second; the body turns after the course and never holds it back
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f;  // times the object's scale
    Avoidance avoidance = Avoidance::Low;
    bool updateRotation = true;  // turns the object the way it walks
    Ref<Object> goal;            // while there is one, its position is the destination

    /// Cheap enough for every frame.
    void SetDestination(Vec3 point) { _walker.SetDestination({point.x, point.z}); }
    Vec3 Destination() const;

    /// Of its own walking: being pushed does not count.
    Vec3 Velocity() const { return {_walker.Velocity().x, 0, _walker.Velocity().y}; }

    /// True while it runs: an agent that is off the mesh is put on it at its next step.
    bool IsOnNavMesh() const { return IsActiveAndEnabled(); }

    /// Puts it on the nearest walkable point, standing and without a destination.
    void Warp(Vec3 point);

    void OnEnable() override { Join(); }
    void OnDisable() override;

    DESCRIBE(NavAgent, Component,
             FIELDS(speed, angularSpeed, acceleration, stoppingDistance, radius, avoidance, updateRotation, goal),
             PROPERTIES(Destination, Velocity))

private:
    friend class Navigation;

    /// The two halves of a step: from the object to the walker, and back.
    Walker& Prepare();
    void Apply(float deltaTime);

    Walker _walker;
    Vec2 _objectPosition{0};  // where the walker last knew the object to be
};

}  // namespace Engine
