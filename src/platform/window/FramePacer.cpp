#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Platform {

float FramePacer::WaitForFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps the rate exact; time lost to a slow frame is not made up.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace Platform
