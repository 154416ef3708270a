#pragma once

#include <chrono>

namespace Platform {

/// Keeps the frames to a rate, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. A rate of 0 or less sets no cap.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace Platform
