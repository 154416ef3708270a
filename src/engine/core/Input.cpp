/*
 * Turns what the platform queues into touches, scroll and keys that hold still for a frame.
 * BeginFrame swaps in the queued scroll and keys, ages the touches, then applies queued touch
 * changes until one has to wait. Hover bypasses the queue and changes at once.
 */
#include "engine/core/Input.h"

#include <utility>
#include <vector>

#include "engine/core/PerLaunch.h"

namespace Engine::Input {
namespace {

struct Devices {
    std::vector<Touch> touches;
    Vec2 pointer{0};
    std::optional<Vec2> hover;
    float scroll = 0;
    std::vector<std::string> keys;

    std::vector<Touch> queuedTouches;
    float queuedScroll = 0;
    std::vector<std::string> queuedKeys;
};

Devices& State() {
    return PerLaunch<Devices>();
}

// Once the first touch has ended and been erased, the next oldest becomes primary.
const Touch* Primary() {
    return State().touches.empty() ? nullptr : &State().touches.front();
}

/// False when the change must wait for the next frame, because its touch has begun or ended in this one.
bool Apply(const Touch& change, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, change.id, &Touch::id);
    if (touch == touches.end()) {
        // A move or release of an unknown touch is dropped, yet reported as handled so that it
        // cannot block the queue.
        if (change.phase == TouchPhase::Began) touches.push_back(change);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    // The last place is seen for a frame before the release, so that a quick drag still aims before it drops.
    if (change.IsOver() && touch->phase == TouchPhase::Moved) return false;

    // Moves within a frame add up: from 10 to 14 to 19 gives a delta of 9.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    if (change.IsOver()) {
        touch->phase = change.phase;
    } else if (touch->delta != Vec2(0)) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace

// The span views the live list, so it must not be kept past the next BeginFrame.
std::span<const Touch> Touches() {
    return State().touches;
}

bool PointerWentDown() {
    return Primary() && Primary()->phase == TouchPhase::Began;
}

bool PointerIsHeld() {
    return Primary() && !Primary()->IsOver();
}

bool PointerWentUp() {
    return Primary() && Primary()->IsOver();
}

Vec2 PointerPosition() {
    return State().pointer;
}

std::optional<Vec2> HoverPosition() {
    return State().hover;
}

float Scroll() {
    return State().scroll;
}

bool KeyWentDown(std::string_view name) {
    return std::ranges::find(State().keys, name) != State().keys.end();
}

void QueueTouch(int id, TouchPhase phase, Vec2 position) {
    State().queuedTouches.push_back({id, phase, position});
}

void QueueHover(std::optional<Vec2> position) {
    State().hover = position;
}

void QueueScroll(float notches) {
    State().queuedScroll += notches;
}

void QueueKey(std::string name) {
    State().queuedKeys.push_back(std::move(name));
}

void BeginFrame() {
    Devices& state = State();
    state.scroll = std::exchange(state.queuedScroll, 0);
    state.keys = std::exchange(state.queuedKeys, {});

    // Ended touches leave before the queue is applied, so a new touch may reuse their id at once.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        // Apply takes Stationary to mean unchanged in this frame, so this reset lets through a
        // release that was held back behind Began or Moved.
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    // Stops at the first change that must wait, even if later ones belong to other touches, which
    // keeps them all in order.
    auto waiting = state.queuedTouches.begin();
    while (waiting != state.queuedTouches.end() && Apply(*waiting, state.touches)) ++waiting;
    state.queuedTouches.erase(state.queuedTouches.begin(), waiting);

    // Without a touch the last position stays.
    if (Primary()) state.pointer = Primary()->position;
}

}  // namespace Engine::Input
