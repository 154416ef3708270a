/*
 * Turns a point in time into a loop and a position within it, then applies the eased weight and
 * passes the time on to the child tweens. Start values are taken on the first seek past the delay,
 * and completion fires once per pass.
 */
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

/// Frame times add up with rounding errors; without this a tween could last one frame too long.
constexpr double Slack = 1e-5;

}  // namespace

float TweenState::Length() const {
    return delay + duration * float(std::max(loops, 1));
}

void TweenState::Seek(double time) {
    if (IsOver() || time + Slack < delay) return;

    if (!std::exchange(_hasStarted, true) && begin) _apply = begin();

    const bool isEnd = (loops >= 0 || duration <= 0) && time + Slack >= Length();
    const double played = std::max(time - delay, 0.0);
    // With no delay, a duration of 2 and three loops, time 4.5 falls in loop 2 at 0.5.
    const int loop = isEnd || duration <= 0 ? std::max(loops, 1) - 1 : int(played / duration);
    if (loop != std::exchange(_loop, loop) && !entries.empty()) {
        // Plays the children to the end of the pass before rewinding, so callbacks due there
        // aren't lost.
        Show(duration, false);
        for (Entry& entry : entries) entry.tween->Rewind();
    }
    Show(isEnd ? duration : float(played - double(loop) * duration), loopMode == LoopMode::Yoyo && loop % 2 == 1);
    if (!IsOver()) onUpdate();

    if (!isEnd || IsOver()) return;
    // Set before the callback, so the tween already counts as over inside it.
    isOver = _hasCompleted = true;
    onComplete();
}

void TweenState::Show(float time, bool isBackwards) {
    const float progress = duration > 0 ? time / duration : 1;
    if (_apply && !IsOver()) _apply(Evaluate(ease, isBackwards ? 1 - progress : progress));

    // A callback inside may kill the sequence.
    for (size_t i = 0; i < entries.size() && !IsOver(); ++i) entries[i].tween->Seek(time - entries[i].start);
}

void TweenState::Rewind() {
    // Revives only children that completed; killed ones stay dead.
    if (std::exchange(_hasCompleted, false)) isOver = false;
    _loop = 0;
    for (Entry& entry : entries) entry.tween->Rewind();
}

}  // namespace Engine
