/*
 * Keeps the started coroutines of a launch in one list and resumes each when its wait has passed.
 * `Start` runs a routine to its first wait, and `Step` polls the list from then on. Awaiting a
 * `Routine` or a `Wait` only records in the `RunningRoutine` what comes next; the loop in `Resume`
 * acts on it, so nested routines do not deepen the call stack. Ended entries leave the list at the
 * end of `Step`.
 */
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

#include "engine/core/ObjectStore.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Time.h"

namespace Engine {

/// A started routine, with the routines that it is waiting for.
struct RunningRoutine : Referable {
    RunningRoutine(const Referable& owner, const Object* object, Routine routine)
        : owner(&owner), object(object), outermost(std::move(routine)), innermost(outermost._frame) {
        if (object) timesSwitchedOff = ObjectStore::TimesSwitchedOff(*object);
        innermost.promise().running = this;
    }

    bool IsOver() const {
        // Comparing counts also catches an object that was switched off and on again between two
        // steps: 3 at the start and 4 now ends the routine.
        return isStopped || !owner || (object && ObjectStore::TimesSwitchedOff(*object) != timesSwitchedOff);
    }

    bool IsDue() const {
        // Times that a wait leaves at zero have already passed, as both clocks start at 0, so this
        // one test serves every kind of wait.
        return Time::Frame() > waitFrame && Time::Now() >= wait.time && Time::UnscaledNow() >= wait.unscaledTime &&
               (!wait.condition || wait.condition());
    }

    /// Runs to the next real wait, going into awaited routines and back out of finished ones on the way.
    void Resume() {
        isWaiting = false;
        while (!isWaiting && !IsOver()) {
            innermost.resume();
            if (!innermost.done()) continue;
            // Only the outermost frame has no caller, so an empty handle here means that the whole
            // routine has finished.
            innermost = innermost.promise().caller;
            if (!innermost) isStopped = true;
        }
    }

    Ref<const Referable> owner;
    Ref<const Object> object;
    int timesSwitchedOff = 0;
    // Owns the frame that `innermost` starts from, so it has to be declared, and thereby
    // initialised, before it.
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    int64_t waitFrame = 0;
    bool isWaiting = false;
    bool isStopped = false;
};

namespace {

/// Frame times add up with rounding errors; without this a wait could last one frame too long.
constexpr double Slack = 1e-5;

struct RoutineList {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

const Object* ObjectOf(const Referable* owner) {
    const auto* component = dynamic_cast<const Component*>(owner);
    return component ? &component->GetObject() : dynamic_cast<const Object*>(owner);
}

}  // namespace

void Routine::await_suspend(Frame caller) const {
    RunningRoutine* running = caller.promise().running;
    _frame.promise() = {running, caller};
    running->innermost = _frame;
}

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.wait = std::move(*this);
    running.waitFrame = Time::Frame();
    running.isWaiting = true;
}

Wait Seconds(float seconds) {
    return {.time = Time::Now() + seconds - Slack};
}

Wait UnscaledSeconds(float seconds) {
    return {.unscaledTime = Time::UnscaledNow() + seconds - Slack};
}

bool RoutineHandle::IsRunning() const {
    const auto* running = static_cast<RunningRoutine*>(_routine.Get());
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (auto* running = static_cast<RunningRoutine*>(_routine.Get())) running->isStopped = true;
}

RoutineHandle Routines::Start(const Referable* owner, Routine routine) {
    const Object* object = ObjectOf(owner);
    if (!owner || (object && !object->IsActive())) return {};

    auto& routines = PerLaunch<RoutineList>().routines;
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(*owner, object, std::move(routine)));
    running.Resume();
    return RoutineHandle(running.GetHandle());
}

void Routines::StopAll(const Referable* owner) {
    for (const auto& running : PerLaunch<RoutineList>().routines) {
        if (running->owner == owner) running->isStopped = true;
    }
}

void Routines::Step() {
    auto& routines = PerLaunch<RoutineList>().routines;
    // By index, as a resumed routine may start others and make the vector grow. Those are reached
    // in this same pass, but their `waitFrame` holds them back until a later frame.
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.IsOver() && running.IsDue()) running.Resume();
    }
    std::erase_if(routines, [](const auto& running) { return running->IsOver(); });
}

}  // namespace Engine
