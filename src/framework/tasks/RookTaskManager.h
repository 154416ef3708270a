#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Tasks {

class RookTaskManagerScenario;

enum class UpdateMode { Auto, Manual };

/// A queue of small steps that run one after another, each for at least one frame. Queuing a step starts it.
///
///     _swing = RookTaskManager::Do(this, /*isCycled=*/true);
///     _swing->Task([this] { return SwingOut(); }).Delay(0.5f);
///
/// A running manager needs no holder, and ends with its owner. In a cycled one each finished step goes back to the end
/// of the queue, unless it was queued with `ignoreCycle`. Arguments after that flag are stored and passed to the step.
class RookTaskManager : public std::enable_shared_from_this<RookTaskManager> {
public:
    static std::shared_ptr<RookTaskManager> Do(const Referable* owner, bool isCycled = false);
    /// Added to the engine on first use.
    static RookTaskManagerScenario& Scenario();

    Event<RookTaskManager&> EventFinished;

    /// Called once a frame until it returns true.
    template <class F, class... Args>
    RookTaskManager& Task(F process, bool ignoreCycle = false, Args... args) {
        return Enqueue(Place::Tail, std::bind_front(std::move(process), std::move(args)...), ignoreCycle);
    }

    /// Called once.
    template <class F, class... Args>
    RookTaskManager& InstantTask(F process, bool ignoreCycle = false, Args... args) {
        return Task(Instant(std::bind_front(std::move(process), std::move(args)...)), ignoreCycle);
    }

    /// In scaled time.
    RookTaskManager& Delay(float seconds, bool ignoreCycle = false) { return Task(Waiting(seconds), ignoreCycle); }

    /// The urgent forms run right after the current step.
    template <class F, class... Args>
    RookTaskManager& UrgentTask(F process, bool ignoreCycle = false, Args... args) {
        return Enqueue(Place::Head, std::bind_front(std::move(process), std::move(args)...), ignoreCycle);
    }

    template <class F, class... Args>
    RookTaskManager& UrgentInstantTask(F process, bool ignoreCycle = false, Args... args) {
        return UrgentTask(Instant(std::bind_front(std::move(process), std::move(args)...)), ignoreCycle);
    }

    RookTaskManager& UrgentDelay(float seconds, bool ignoreCycle = false) {
        return UrgentTask(Waiting(seconds), ignoreCycle);
    }

    /// Runs once, a frame after the last step has finished.
    RookTaskManager& OnComplete(Action callback);

    /// In manual mode the holder calls `Execute`.
    RookTaskManager& SetUpdateMode(UpdateMode mode);

    /// Goes on with the next step in the queue, not with the one that was running at `Stop`.
    void Start();
    void Stop();

    /// Skips the current step.
    void Break();

    /// Stops, and empties the queue.
    void Kill();
    void Execute();

    /// The current step is not counted.
    int TaskCount() const { return static_cast<int>(_queue.size()); }
    bool IsStarted() const { return _isStarted; }
    bool IsCycled() const { return _isCycled; }
    void SetCycled(bool isCycled) { _isCycled = isCycled; }
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }

private:
    using Process = std::function<bool()>;

    struct RookTask {
        Process process;
        bool ignoreCycle;
    };

    enum class Place { Head, Tail };

    RookTaskManager(Handle owner, bool isCycled) : _owner(owner), _isCycled(isCycled) {}

    static Process Instant(std::function<void()> action);
    Process Waiting(float seconds);
    RookTaskManager& Enqueue(Place place, Process process, bool ignoreCycle);
    void NextTask(bool ignoreCycle);

    Handle _owner;
    Action _completeDelegate;
    std::deque<std::shared_ptr<RookTask>> _queue;
    std::shared_ptr<RookTask> _currentTask;
    float _delay = 0;  // seconds that the current step has waited
    UpdateMode _updateMode = UpdateMode::Auto;
    bool _isCycled;
    bool _isPaused = false;
    bool _isStarted = false;
};

}  // namespace Rookery::inline Tasks
