#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// How a shake swings: `vibrato` swings a second, each up to `randomness` degrees off the reverse of the one before.
struct Shake {
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

/// A handle to a change over time. It may be kept or dropped; once the tween has ended, calls on it do nothing.
///
/// Every tween has an owner, and is killed when its owner or its target is gone. It reads its start value when its
/// delay is over, runs on scaled time, also while its object is switched off, and eases out (quad) unless told
/// otherwise.
///
///     _tweenMove = Tween::LocalMove(this, GetObject(), slot, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
class Tween {
public:
    using Owner = const Referable*;

    /// Sets what is animated from an eased weight: 0 at the start, 1 at the end.
    using Apply = std::function<void(float weight)>;

    Tween() = default;

    /// The general form: `begin` runs when the tween starts, to take its start values.
    static Tween Custom(Owner owner, float duration, std::function<Apply()> begin);

    /// A number, vector or colour from its value at the start to `end`.
    template <class T, class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, T end, float duration) {
        return Custom(owner, duration, [=]() -> Apply {
            return [set, start = T(get()), end](float weight) { set(weight == 1 ? end : Lerp(start, end, weight)); };
        });
    }

    static Tween Between(Owner owner, float start, float end, float duration, std::function<void(float)> set);

    /// Calls `action` after that many seconds.
    static Tween Delay(Owner owner, float seconds, Action action);

    static Tween Move(Owner owner, Object& target, Vec3 end, float duration);
    static Tween LocalMove(Owner owner, Object& target, Vec3 end, float duration);
    static Tween LocalMoveX(Owner owner, Object& target, float end, float duration);
    static Tween LocalMoveY(Owner owner, Object& target, float end, float duration);
    static Tween LocalRotate(Owner owner, Object& target, Quat end, float duration);
    static Tween Scale(Owner owner, Object& target, Vec3 end, float duration);

    /// Moves to `end` in `jumps` arcs of that height. It is linear unless told otherwise.
    static Tween Jump(Owner owner, Object& target, Vec3 end, float height, int jumps, float duration);

    /// Swings out by `punch` and dies away to the start. `elasticity`, from 0 to 1, is how far it swings the other way.
    static Tween PunchScale(Owner owner, Object& target, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    /// Shakes the local rotation, by degrees, and ends where it began. A widget stays in its plane.
    static Tween ShakeRotation(Owner owner, Object& target, float duration, Shake shake);

    /// An empty timeline. It takes over the tweens put into it, which must not have started.
    static Tween Sequence(Owner owner);
    Tween Append(Tween tween) const;

    /// Starts together with the tween appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// -1 loops until killed. A sequence always restarts.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;

    /// What `KillAll` finds the tween by, and a second thing that it does not outlive.
    Tween SetTarget(const Referable* target) const;

    /// Each replaces the callback set before.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Waiting or playing.
    bool IsActive() const;

    /// Stops where it is, without its completion.
    void Kill() const;

    /// Jumps to its end and runs its completion, inside this call.
    void Complete() const;

    /// These act on all the tweens that have this target or owner, but do not look inside a sequence.
    static void KillAll(const Referable* targetOrOwner);
    static void CompleteAll(const Referable* targetOrOwner);

    /// For the frame loop.
    static void StepAll();

private:
    explicit Tween(TweenState& state);

    template <class F>
    Tween Edit(F&& edit) const;

    Ref<TweenState> _state;
};

/// Holds the one tween that drives a property: assigning another kills the one before, without completing it.
class TweenSlot : public Tween {
public:
    TweenSlot& operator=(const Tween& tween) {
        Kill();
        Tween::operator=(tween);
        return *this;
    }
};

}  // namespace Engine
