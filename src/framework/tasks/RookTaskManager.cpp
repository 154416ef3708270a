#include "framework/tasks/RookTaskManager.h"

#include "engine/core/Time.h"
#include "framework/tasks/RookTaskManagerScenario.h"

namespace Rookery::inline Tasks {
namespace {

void Unlist(const RookTaskManager& manager) {
    if (auto* scenario = RookEngine::Find<RookTaskManagerScenario>()) scenario->RemoveManager(manager);
}

}  // namespace

std::shared_ptr<RookTaskManager> RookTaskManager::Do(const Referable* owner, bool isCycled) {
    return std::shared_ptr<RookTaskManager>(new RookTaskManager(owner->GetHandle(), isCycled));
}

RookTaskManagerScenario& RookTaskManager::Scenario() {
    return ServiceScenario<RookTaskManagerScenario>();
}

RookTaskManager& RookTaskManager::OnComplete(Action callback) {
    _completeDelegate = std::move(callback);
    return *this;
}

RookTaskManager& RookTaskManager::SetUpdateMode(UpdateMode mode) {
    if (std::exchange(_updateMode, mode) == mode || !_isStarted) return *this;
    if (mode == UpdateMode::Auto) {
        Scenario().AddManager(*this);
    } else {
        Unlist(*this);
    }
    return *this;
}

void RookTaskManager::Start() {
    if (_isStarted) return;
    if (_updateMode == UpdateMode::Auto) Scenario().AddManager(*this);
    NextTask(false);
    _isPaused = false;
    _isStarted = true;
}

void RookTaskManager::Stop() {
    if (std::exchange(_isStarted, false)) Unlist(*this);
}

void RookTaskManager::Break() {
    if (_currentTask) NextTask(_currentTask->ignoreCycle);
}

void RookTaskManager::Kill() {
    _queue.clear();
    Stop();
}

void RookTaskManager::Execute() {
    const auto self = shared_from_this();  // A step may drop the last holder.
    if (!_owner.IsAlive()) return Kill();
    if (!_isStarted || _isPaused) return;

    if (const auto task = _currentTask) {
        if (task->process() && task == _currentTask) NextTask(task->ignoreCycle);
    } else if (!_queue.empty()) {
        NextTask(false);  // queued after the last step had finished, and before that was reported
    } else {
        Stop();
        EventFinished(*this);
        _completeDelegate.CallOnce();
    }
}

RookTaskManager::Process RookTaskManager::Instant(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        return true;
    };
}

RookTaskManager::Process RookTaskManager::Waiting(float seconds) {
    return [this, seconds] { return (_delay += Time::Delta()) >= seconds; };
}

RookTaskManager& RookTaskManager::Enqueue(Place place, Process process, bool ignoreCycle) {
    auto task = std::make_shared<RookTask>(RookTask{std::move(process), ignoreCycle});
    _queue.insert(place == Place::Head ? _queue.begin() : _queue.end(), std::move(task));
    Start();
    return *this;
}

void RookTaskManager::NextTask(bool ignoreCycle) {
    if (_currentTask && _isCycled && !ignoreCycle) _queue.push_back(_currentTask);
    _currentTask.reset();
    _delay = 0;
    if (_queue.empty()) return;
    _currentTask = std::move(_queue.front());
    _queue.pop_front();
}

}  // namespace Rookery::inline Tasks
