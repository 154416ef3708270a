/*
 * Chooses a clip by the controller's states and the parameters, runs its clock, and blends it with
 * the clip before when a pose is drawn. A changed parameter only sets `_mustChoose`; the next Step
 * then chooses a state before it advances the phase, so a new clip moves in the same frame.
 * Advance queues the events that the phase passed, and StepAll sends them once every member has
 * stepped.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/FetchAhead.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/model/Model.h"

namespace Engine {
namespace {

constexpr float MaxCyclesPerStep = 8;  // bounds the events of one frame, whatever the speed

struct DueEvent {
    Ref<Object> target;
    const AnimationEvent* event;
};

PartPose Blend(const PartPose& from, const PartPose& to, float weight) {
    return {Lerp(from.move, to.move, weight), Slerp(from.turn, to.turn, weight), Lerp(from.scale, to.scale, weight)};
}

Mat4 AboutPivot(const PartPose& pose, Vec3 pivot) {
    // Scales and turns about the pivot instead of the origin, then moves. With a pivot of (0, 2,
    // 0) and a scale of 2 alone, the translation is (0, -2, 0), which brings the scaled pivot from
    // 4 back to 2.
    return Compose(pivot + pose.move - pose.turn * (pose.scale * pivot), pose.turn, pose.scale);
}

}  // namespace

void Animator::SetFloat(Symbol name, float value) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) {
        // Setting an unchanged value leaves `_mustChoose` alone, so a caller may repeat it every
        // frame without cutting short a clip started by Play.
        _parameters.push_back({name, value});
    } else if (std::exchange(found->value, value) == value) {
        return;
    }
    _mustChoose = true;
}

float Animator::GetFloat(Symbol name, float whenUnset) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? whenUnset : found->value;
}

void Animator::SetController(AnimatorController* newController) {
    if (controller.Get() == newController) return;
    controller = newController;
    _mustChoose = true;
}

void Animator::Rebind() {
    _parameters.clear();
    // With no current state, ChooseState enters its choice at phase 0 and without a blend.
    _current = {};
    ChooseState();
}

bool Animator::Play(std::string_view clipName, float phase) {
    if (!controller) return false;
    // The clip must belong to a state; one that is merely in the controller's clips is not found.
    const auto state = std::ranges::find(controller->states, clipName, &AnimatorState::clip);
    if (state == controller->states.end()) return false;
    _current = {&*state, controller->FindClip(clipName), Clamp01(phase)};
    _blend = 1;
    // Without the offset, the clip shows exactly the phase asked for.
    _stagger = 0;
    // Drops a choice still pending, which would replace the clip at the next step.
    _mustChoose = false;
    return true;
}

std::string_view Animator::ClipName() const {
    return _current.state ? _current.state->clip : std::string_view();
}

void Animator::Pose(const Model& model, std::span<Mat4> matrices) const {
    const std::span<const RigidPart> parts = model.Parts();
    for (size_t i = 0; i < std::min(parts.size(), matrices.size()); ++i) {
        const RigidPart& part = parts[i];
        PartPose pose = _current.clip ? _current.clip->Sample(part, ShownPhase(_current)) : PartPose();
        // The blend is below 1 only after Enter found a clip to fade from, so that clip is not
        // null. Its phase no longer advances: the old pose stands still while it fades.
        if (_blend < 1) pose = Blend(_fading.clip->Sample(part, ShownPhase(_fading)), pose, _blend);
        const Mat4 own = AboutPivot(pose, part.pivot);
        // Reads the parent's finished matrix, so a model must list parents before their children.
        matrices[i] = part.parent < 0 ? own : matrices[size_t(part.parent)] * own;
    }
}

float Animator::ShownPhase(const Playback& playback) const {
    return playback.phase + (playback.clip->staggered ? _stagger : 0);
}

void Animator::StepAll() {
    const float seconds = Time::Delta();
    WalkFetchingAhead(Members(), Members().size(), [seconds](Animator* animator) { animator->Step(seconds); });

    // Only now, so that handlers may start and stop animators, and blows struck in the same frame all land.
    auto& dueEvents = PerLaunch<std::vector<DueEvent>>();
    for (const DueEvent& due : dueEvents) {
        // A handler that ran earlier in this loop may have destroyed the target.
        if (due.target) due.target->SendMessage(due.event->name);
    }
    dueEvents.clear();
}

void Animator::OnCreate() {
    _stagger = Random::Decoration().Value();
    ChooseState();
}

void Animator::Step(float seconds) {
    if (_mustChoose) ChooseState();
    if (!_current.clip) return;
    // Never divides by zero, as Enter starts a blend only for a state whose blend time is above 0.
    // At 0.2 seconds, steps of 0.05 finish it in four.
    if (_blend < 1) _blend = std::min(_blend + seconds / _current.state->blend, 1.0f);
    Advance(seconds);
}

void Animator::ChooseState() {
    const std::span<const AnimatorState> states = controller ? controller->states : std::span<AnimatorState>();
    // The first match wins, so the order of the states is their priority.
    const auto chosen = std::ranges::find_if(states, [&](const AnimatorState& state) { return WantsToPlay(state); });
    if (chosen == states.end()) {
        _current = {};
        // Keeps Pose from blending when there is no current state.
        _blend = 1;
    } else if (&*chosen != _current.state || (GetBool(chosen->trigger) && !_current.clip->hold)) {
        Enter(*chosen);
    }
    for (const AnimatorState& state : states) {
        if (GetBool(state.trigger)) ResetTrigger(state.trigger);
    }
    // Comes last because ResetTrigger, through SetFloat, sets the flag again.
    _mustChoose = false;
}

bool Animator::WantsToPlay(const AnimatorState& state) const {
    if (!std::ranges::all_of(state.when, [&](Symbol name) { return GetBool(name); })) return false;
    if (state.trigger.IsEmpty() || GetBool(state.trigger)) return true;
    // By its trigger rather than by its address, so that the dead stay down when the controller is swapped.
    const bool isPlaying = _current.state && _current.state->trigger == state.trigger;
    // Once its trigger is used up, a state lasts until its clip reaches the end, or for as long as
    // its conditions hold if the clip is a held one.
    return isPlaying && (_current.phase < 1 || _current.clip->hold);
}

void Animator::Enter(const AnimatorState& state) {
    _fading = _current;
    _blend = _fading.clip && state.blend > 0 ? 0 : 1;
    // A held clip entered again under the same name, as after a change of controller, goes on from
    // its phase instead of playing from the start.
    const bool staysHeld = _fading.clip && _fading.clip->hold && _fading.state->clip == state.clip;
    _current = {&state, controller->FindClip(state.clip), staysHeld ? _fading.phase : 0};
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = *_current.clip;
    const float speed = _current.state->speed.IsEmpty() ? 1 : GetFloat(_current.state->speed, 1);
    // Zero, negative and NaN speeds all stop the clock, and with it the events.
    if (!(speed > 0)) return;

    const bool playsOnce = clip.hold || !_current.state->trigger.IsEmpty();
    const float from = _current.phase;
    float to = from + std::min(seconds * speed / clip.length, MaxCyclesPerStep);
    if (playsOnce) to = std::min(to, 1.0f);
    _current.phase = playsOnce ? to : glm::fract(to);
    // At phase 1 a triggered state no longer wants to play, so the next step moves on to another.
    if (playsOnce && to == 1 && !clip.hold) _mustChoose = true;

    // `to` is still unwrapped here, so a step across the end finds events on both sides: from 0.75
    // to 1.25, one at 0.9 comes due in cycle 0 and one at 0 in cycle 1. Counting `from` but not
    // `to` keeps an event on the border of two steps from firing twice.
    for (float cycle = 0; cycle < to; ++cycle) {
        for (const AnimationEvent& event : clip.events) {
            const float at = cycle + event.at;
            if (at >= from && at < to) PerLaunch<std::vector<DueEvent>>().push_back({&GetObject(), &event});
        }
    }
}

}  // namespace Engine
