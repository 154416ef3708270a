/*
 * Owns the running tweens in one list and implements the handles that edit them. `Custom` adds a
 * state to the list, the chained setters fill it in, and `StepAll` advances it each frame and
 * removes it once over. Putting a tween into a sequence moves its state out of the list, so from
 * then on only the sequence drives it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/FetchAhead.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

/// The tweens that run by themselves, oldest first; null where a sequence has taken one over.
struct TweenList {
    std::vector<std::unique_ptr<TweenState>> tweens;
};

auto& Running() {
    return PerLaunch<TweenList>().tweens;
}

// Moves the state out but leaves its null slot, so positions in the list don't shift while someone
// is walking it. Gives null for an empty handle or a tween that isn't in the list, for example one
// that a sequence already holds.
std::unique_ptr<TweenState> TakeOver(const TweenState* state) {
    // From the back: it has only just been made.
    const auto found =
        std::find_if(Running().rbegin(), Running().rend(), [&](auto& each) { return each.get() == state; });
    return state && found != Running().rend() ? std::move(*found) : nullptr;
}

// Callbacks run by `act` may add tweens and make the list reallocate, hence the index and the
// count fixed beforehand: new ones are not visited. The argument is dereferenced at once and must
// not be null.
template <class F>
void ForEachOf(const Referable* targetOrOwner, F act) {
    const Handle handle = targetOrOwner->GetHandle();
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        TweenState* state = Running()[i].get();
        if (state && (state->owner == handle || state->target == handle)) act(*state);
    }
}

}  // namespace

Tween::Tween(TweenState& state) : _state(&state) {}

// An empty handle skips the edit and is returned as it is, so a chain of setters after a null
// owner runs through without effect.
template <class F>
Tween Tween::Edit(F&& edit) const {
    if (TweenState* state = _state) edit(*state);
    return *this;
}

Tween Tween::Custom(Owner owner, float duration, std::function<Apply()> begin) {
    if (!owner) return {};

    // Each state has its own allocation, so its address holds when the list grows or a sequence
    // takes it over.
    TweenState& state = *Running().emplace_back(std::make_unique<TweenState>());
    state.owner = owner->GetHandle();
    state.duration = duration > 0 ? duration : 0;
    state.begin = std::move(begin);
    return Tween(state);
}

Tween Tween::Between(Owner owner, float start, float end, float duration, std::function<void(float)> set) {
    const auto get = [start] { return start; };
    return To(owner, get, std::move(set), end, duration);
}

Tween Tween::Delay(Owner owner, float seconds, Action action) {
    return Custom(owner, seconds, {}).OnComplete(std::move(action));
}

// Starts with no length; `Insert` and `AppendInterval` extend it.
Tween Tween::Sequence(Owner owner) {
    return Custom(owner, 0, {});
}

// The old end becomes the start of the new tween. Appending 0.5 and then 0.3 seconds starts the
// second at 0.5 and ends at 0.8; a `Join` after that also starts at 0.5 and lengthens the sequence
// only if it runs past 0.8.
Tween Tween::Append(Tween tween) const {
    return Edit([&](TweenState& state) {
        state.lastAppended = state.duration;
        Join(tween);
    });
}

Tween Tween::Join(Tween tween) const {
    return Edit([&](TweenState& state) { Insert(state.lastAppended, tween); });
}

Tween Tween::Insert(float time, Tween tween) const {
    return Edit([&](TweenState& state) {
        auto taken = TakeOver(tween._state);
        if (!taken) return;
        state.duration = std::max(state.duration, time + taken->Length());
        state.entries.push_back({time, std::move(taken)});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenState& state) {
        // A `Join` after an interval therefore starts together with the pause, not after it.
        state.lastAppended = state.duration;
        state.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Action action) const {
    // The callback is a delay of no length. It enters the running list first, and `Append` takes
    // it out again within the same call.
    return Edit([&](TweenState& state) { Append(Delay(state.owner.Get(), 0, std::move(action))); });
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return Edit([&](TweenState& state) {
        // 0 plays once, as 1 does. A negative count repeats without end, except when the duration
        // is 0.
        state.loops = count;
        state.loopMode = mode;
    });
}

Tween Tween::SetTarget(const Referable* target) const {
    return Edit([&](TweenState& state) { state.target = target ? target->GetHandle() : Handle(); });
}

Tween Tween::OnUpdate(Action action) const {
    return Edit([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    return _state && !_state->IsOver();
}

void Tween::Kill() const {
    // Only marks the state; `StepAll` removes it later. This lets a tween be killed from inside
    // its own callback.
    Edit([](TweenState& state) { state.isOver = true; });
}

void Tween::Complete() const {
    Edit([](TweenState& state) {
        // An endless tween has no end to seek to, so it is cut down to one loop first. If the
        // delay isn't over yet, the seek also starts the tween.
        state.loops = std::max(state.loops, 1);
        state.Seek(state.Length());
    });
}

void Tween::KillAll(const Referable* targetOrOwner) {
    ForEachOf(targetOrOwner, [](TweenState& state) { Tween(state).Kill(); });
}

void Tween::CompleteAll(const Referable* targetOrOwner) {
    ForEachOf(targetOrOwner, [](TweenState& state) { Tween(state).Complete(); });
}

void Tween::StepAll() {
    auto& tweens = Running();

    // Those that callbacks make meanwhile begin with the next frame.
    WalkFetchingAhead(tweens, tweens.size(), [](const std::unique_ptr<TweenState>& entry) {
        TweenState* state = entry.get();  // the entry may move as callbacks start more tweens
        if (!state) return;
        state->elapsed += Time::Delta();
        state->Seek(state->elapsed);
    });
    // Erasing waits until the walk is over, so no state is destroyed while one of its callbacks is
    // still running.
    std::erase_if(tweens, [](const auto& state) { return !state || state->IsOver(); });
}

}  // namespace Engine
