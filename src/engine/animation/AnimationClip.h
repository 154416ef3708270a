#pragma once

#include <vector>

#include "engine/reflect/Describe.h"

namespace Engine {

struct RigidPart;

/// How a rigid part differs from rest, about its pivot and within its parent.
struct PartPose {
    Vec3 move{0};
    Quat turn = NoRotation;
    Vec3 scale{1};
};

/// The motion of one part, or of a mirrored pair. A key is (time, x, y, z), its time a fraction of a cycle; the value
/// eases from key to key, and from the last back to the first.
struct AnimationTrack {
    Symbol part;
    std::vector<Vec4> move;
    std::vector<Vec4> turn;  // degrees
    std::vector<Vec4> scale;
    Vec3 spin{0};    // degrees a cycle, at an even pace
    int cycles = 1;  // in one length of the clip
    float lag = 0;   // the fraction of a cycle by which the left of a pair follows the right

    DESCRIBE(AnimationTrack, void, FIELDS(part, move, turn, scale, spin, cycles, lag))
};

/// Calls the method `name` on the components of the animated object.
struct AnimationEvent {
    float at = 0;  // a fraction of the clip, below 1
    std::string name;

    DESCRIBE(AnimationEvent, void, FIELDS(at, name))
};

/// Keyframed motion for rigid parts. Tracks go by name, so one clip serves every model with like parts.
struct AnimationClip {
    float length = 1;        // seconds
    bool hold = false;       // plays once and keeps its last pose
    bool staggered = false;  // each animator shows it at an offset of its own, so that a crowd is out of step
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// `phase` is a fraction of the length.
    PartPose Sample(const RigidPart& part, float phase) const;

    DESCRIBE(AnimationClip, void, FIELDS(length, hold, staggered, tracks, events))
};

}  // namespace Engine
