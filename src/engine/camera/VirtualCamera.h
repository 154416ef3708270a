#pragma once

#include <optional>
#include <vector>

#include "engine/camera/TargetGroup.h"
#include "engine/core/Roster.h"

namespace Engine {

/// Turns a virtual camera towards its look-at target.
struct Composer {
    Vec3 targetOffset{0};
    Vec2 screenPosition{0.5f};  // where the target is shown, from the bottom left
    float damping = 0;          // seconds

    DESCRIBE(Composer, void, FIELDS(targetOffset, screenPosition, damping))
};

/// Places a virtual camera so that it shows a whole group. It looks the way it is turned, so turning it circles the
/// group. Damping lets the camera lag behind a group on the move, but never so far that a member leaves the screen:
/// beyond `screenLimit` it is pushed along at once, and farther than `maxDistance` if need be. A camera that follows a
/// target keeps only the limit: it stands where it follows until a member would leave the limit, and then steps back
/// and aside as far as it must.
struct GroupFraming {
    Ref<TargetGroup> group;
    Vec2 screenShare{0.9f, 0.6f};  // of the width and the height that the group may fill
    Vec2 screenPosition{0.5f};     // of that frame's middle, from the bottom left
    Vec2 screenLimit{0.9f};        // of the width and the height that no part of a member leaves
    Vec2 limitPosition{0.5f};      // of the limit's middle, from the bottom left
    float minDistance = 20;
    float maxDistance = 80;

    DESCRIBE(GroupFraming, void,
             FIELDS(group, screenShare, screenPosition, screenLimit, limitPosition, minDistance, maxDistance))
};

/// A point of view for the `CameraDirector` to show: its object's pose. With no target it stays as it is put.
/// It moves only while it is live, and starts each time at its goal.
class VirtualCamera : public Component, public Roster<VirtualCamera> {
public:
    int priority = 0;
    float fieldOfView = 60;
    Ref<Object> follow;
    Vec3 followOffset{0};  // in the world's axes, from the follow target or from the place that frames the group
    float damping = 0;     // seconds in which it comes almost all the way to its goal
    GroupFraming framing;  // frames the group when there is no follow target, and holds its limit either way
    Ref<Object> lookAt;
    Composer composer;

    /// The target has jumped this far, and the camera jumps with it instead of chasing it.
    void OnTargetWarped(Vec3 jump) { GetObject().SetPosition(Position() + jump); }

    void Advance(float deltaTime);

    /// Goes to its goal at once.
    void Settle();

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    DESCRIBE(VirtualCamera, Component,
             FIELDS(priority, fieldOfView, follow, followOffset, damping, framing, lookAt, composer))

private:
    /// A frame's edges in the camera's axes, where they touch the group (see FramingPosition).
    struct Edges {
        Vec2 high, low;    // the lines along which the eye keeps every ball inside
        Vec2 aim, spread;  // the slopes of the frame's middle and of half its size
        float middle;      // the depth of the group's middle
        Vec2 Crossing() const { return (low - high) / (2.0f * spread); }
    };

    void Approach(float moveShare, float turnShare);
    std::optional<Vec3> FramingPosition();
    Edges Touch(const glm::mat3& axes, Vec2 share, Vec2 position) const;
    void KeepGroupInView();

    /// Half the width and height of what is seen one unit ahead.
    Vec2 HalfExtent() const;

    std::vector<TargetGroup::Ball> _balls;
};

}  // namespace Engine
