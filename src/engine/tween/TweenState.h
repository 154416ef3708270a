#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// What a `Tween` handle points to: one timeline, which for a sequence holds others.
struct TweenState : Referable {
    struct Entry {
        float start;
        std::unique_ptr<TweenState> tween;
    };

    /// It has ended, or its owner or its target is gone.
    bool IsOver() const { return isOver || !owner.IsAlive() || (target.WasSet() && !target.IsAlive()); }

    /// The delay and all loops; an endless tween counts one.
    float Length() const;

    /// Puts the tween at that time, counted from before its delay, and runs the callbacks that are due.
    void Seek(double time);

    Handle owner;
    Handle target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    std::function<Tween::Apply()> begin;
    Action onUpdate;
    Action onComplete;

    std::vector<Entry> entries;
    float lastAppended = 0;

    double elapsed = 0;
    bool isOver = false;

private:
    void Show(float time, bool isBackwards);
    void Rewind();

    Tween::Apply _apply;
    bool _hasStarted = false;
    bool _hasCompleted = false;
    int _loop = 0;
};

}  // namespace Engine
