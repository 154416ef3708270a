#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse with its button down. Positions are pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Touches and keys as they stand in this frame.
namespace Input {

/// Oldest first. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// The primary pointer is the first touch.
bool PointerWentDown();
bool PointerIsHeld();
bool PointerWentUp();

/// Where the primary pointer is, or last was.
Vec2 PointerPosition();

/// Where the mouse is, pressed or not; nothing on a touch screen.
std::optional<Vec2> HoverPosition();

/// Notches of the mouse wheel in this frame, positive away from the player.
float Scroll();

/// A key is named by its lower-case character ("1", "`") or by a word ("space", "escape", "return", "backspace").
bool KeyWentDown(std::string_view name);

/// For the platform. What is queued shows from the next frame on; a touch that begins and ends between two frames is
/// spread over two, so that no tap is lost.
void QueueTouch(int id, TouchPhase phase, Vec2 position);
void QueueHover(std::optional<Vec2> position);
void QueueScroll(float notches);
void QueueKey(std::string name);

/// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
