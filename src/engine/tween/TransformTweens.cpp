// The tweens that move, turn and scale an object.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

/// Keeps a mistyped vibrato from filling the memory.
constexpr int MostSwings = 1000;

// The getter runs when the tween starts, not here. Both closures hold a bare pointer to the
// target, so `SetTarget` is what stops them from being called once the object is gone.
template <class Get, class Set>
Tween OfVector(Tween::Owner owner, Object& target, Get get, Set set, Vec3 end, float duration) {
    return Tween::To(owner, std::bind_front(get, &target), std::bind_front(set, &target), end, duration)
        .SetTarget(&target);
}

// Reads the whole position again at each step and replaces one component, so tweens on x and y can
// run on the same object without undoing each other.
Tween AlongLocalAxis(Tween::Owner owner, Object& target, int axis, float end, float duration) {
    const auto get = [&target, axis] { return target.LocalPosition()[axis]; };
    const auto set = [&target, axis](float value) {
        Vec3 position = target.LocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    };
    return Tween::To(owner, get, set, end, duration).SetTarget(&target);
}

// A vibrato of 10 over 0.5 seconds gives 5 swings. The minimum of 2 leaves room for one real swing
// and the closing return to rest.
int SwingCount(int vibrato, float duration) {
    return std::clamp(TruncateToInt(float(vibrato) * duration), 2, MostSwings);
}

/// Goes from rest through the offsets in turn. When `slowsDown`, each swing takes longer than the one before.
Vec3 OffsetAt(const std::vector<Vec3>& offsets, float progress, bool slowsDown) {
    const auto count = float(offsets.size());
    // Time is measured in units of the first swing. Three slowing swings last 1, 2 and 3 units, 6
    // in all, so progress 0.5 is unit 3, just where the second swing ends. Without slowing, each
    // lasts 1 unit.
    float time = Clamp01(progress) * (slowsDown ? count * (count + 1) / 2 : count);
    Vec3 from(0);
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float length = slowsDown ? float(i + 1) : 1;
        if (time < length) return Lerp(from, offsets[i], Evaluate(Ease::OutQuad, time / length));
        time -= length;
        from = offsets[i];
    }
    // Reached at progress 1, where no swing has time left. The callers leave the last offset at
    // zero, which brings the object back exactly to its start.
    return from;
}

// The loop stops one short, so the last offset stays zero. With five offsets and `fadeOut`, the
// strengths are 1, 0.8, 0.6 and 0.4 of the full one, then 0. The heading turns by half a circle
// plus a random deviation, so successive swings point roughly opposite ways.
std::vector<Vec3> ShakeOffsets(Shake shake, float duration) {
    RandomStream& random = Random::Decoration();
    std::vector<Vec3> offsets(SwingCount(shake.vibrato, duration), Vec3(0));
    float heading = 0;
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const float fade = shake.fadeOut ? 1 - float(i) / float(offsets.size()) : 1;
        offsets[i] = AngleAxis(heading, Axis::Up) * Axis::Forward * shake.strength * fade;
        heading += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

}  // namespace

Tween Tween::Move(Owner owner, Object& target, Vec3 end, float duration) {
    return OfVector(owner, target, &Object::Position, &Object::SetPosition, end, duration);
}

Tween Tween::LocalMove(Owner owner, Object& target, Vec3 end, float duration) {
    return OfVector(owner, target, &Object::LocalPosition, &Object::SetLocalPosition, end, duration);
}

Tween Tween::LocalMoveX(Owner owner, Object& target, float end, float duration) {
    return AlongLocalAxis(owner, target, 0, end, duration);
}

Tween Tween::LocalMoveY(Owner owner, Object& target, float end, float duration) {
    return AlongLocalAxis(owner, target, 1, end, duration);
}

Tween Tween::LocalRotate(Owner owner, Object& target, Quat end, float duration) {
    const auto begin = [end, &target]() -> Apply {
        return [end, &target, start = target.LocalRotation()](float weight) {
            // Easings such as `OutBack` give weights beyond 1, so slerp may extrapolate past
            // `end`. Normalizing keeps the result a unit rotation.
            target.SetLocalRotation(glm::normalize(glm::slerp(start, end, weight)));
        };
    };
    return Custom(owner, duration, begin).SetTarget(&target);
}

Tween Tween::Scale(Owner owner, Object& target, Vec3 end, float duration) {
    const auto set = [](Object* object, Vec3 scale) { object->SetLocalScale(scale); };
    return OfVector(owner, target, &Object::LocalScale, set, end, duration);
}

Tween Tween::Jump(Owner owner, Object& target, Vec3 end, float height, int jumps, float duration) {
    const auto begin = [=, &target]() -> Apply {
        return [=, &target, start = target.Position()](float weight) {
            // The fraction runs from 0 to 1 within each arc, and 4x(1 - x) peaks at 1 halfway.
            // With two jumps, weight 0.25 is the top of the first arc. At weight 1 the fraction is
            // 0 again, so the object lands on `end` without extra height. A count below 1 is
            // treated as one jump.
            const float inJump = glm::fract(weight * float(std::max(jumps, 1)));
            target.SetPosition(Lerp(start, end, weight) + Axis::Up * (4 * height * inJump * (1 - inJump)));
        };
    };
    return Custom(owner, duration, begin).SetEase(Ease::Linear).SetTarget(&target);
}

Tween Tween::PunchScale(Owner owner, Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    std::vector<Vec3> offsets(SwingCount(vibrato, duration), Vec3(0));
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        // Even swings go out along `punch`, odd ones the other way, scaled by `elasticity`. A
        // punch of 0.2 with five swings and elasticity 1 gives 0.2, -0.16, 0.12, -0.08 and 0. With
        // elasticity 0 the odd swings merely return to the start.
        offsets[i] = punch * (1 - float(i) / float(offsets.size())) * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    }
    const auto begin = [offsets, &target]() -> Apply {
        return [offsets, &target, start = target.LocalScale()](float weight) {
            target.SetLocalScale(start + OffsetAt(offsets, weight, true));
        };
    };
    // `OffsetAt` already eases each swing, so the tween itself must be linear; the default ease
    // would squeeze the early swings together.
    return Custom(owner, duration, begin).SetEase(Ease::Linear).SetTarget(&target);
}

Tween Tween::ShakeRotation(Owner owner, Object& target, float duration, Shake shake) {
    // Layer, offsets and start rotation are all taken when the tween starts. This happens once, so
    // further loops repeat the same swings.
    const auto begin = [=, &target]() -> Apply {
        const bool isFlat = LayerMask{Layer::UI, Layer::WorldUI}.Contains(target.GetLayer());
        // Multiplying by the forward axis drops the other components, leaving a flat object to
        // turn only within its plane.
        const Vec3 axes = isFlat ? Axis::Forward : Vec3(1);
        return [=, &target, offsets = ShakeOffsets(shake, duration), start = target.LocalRotation()](float weight) {
            // The offset is multiplied on the right, so it turns the object about its own axes as
            // they stood at the start.
            target.SetLocalRotation(start * Euler(OffsetAt(offsets, weight, shake.fadeOut) * axes));
        };
    };
    return Custom(owner, duration, begin).SetEase(Ease::Linear).SetTarget(&target);
}

}  // namespace Engine
