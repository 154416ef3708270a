/*
 * Drains SDL's events into the engine's input queue and the world's focus, then brings the screen
 * size up to date. Mouse and finger positions go through the same conversion, into pixels from the
 * bottom left of the portrait screen. Finger slots and the last known focus outlive a call, so a
 * touch keeps its id and a repeated focus event is not passed on.
 */
#include "platform/window/EventPump.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "platform/window/Window.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int MouseTouch = 0;

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    // Read after the events, so that a resize among them counts for the coming frame.
    const glm::ivec2 size = _window.ScreenSize();
    if (Vec2(size) != Screen::Size()) Screen::SetSize(size.x, size.y);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEWHEEL: Input::QueueScroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
            // A held key makes SDL repeat the event; only the first press is queued.
            if (!event.key.repeat) Input::QueueKey(KeyName(event.key.keysym.sym));
            break;
        case SDL_MOUSEMOTION: {
            const Vec2 position = MouseToScreen(event.motion.x, event.motion.y);
            Input::QueueHover(position);
            if (event.motion.state & SDL_BUTTON_LMASK) Input::QueueTouch(MouseTouch, TouchPhase::Moved, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::QueueTouch(MouseTouch, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              MouseToScreen(event.button.x, event.button.y));
            break;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
        case SDL_WINDOWEVENT_LEAVE: Input::QueueHover(std::nullopt); break;
    }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse

    TouchPhase phase = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    auto finger = std::find(_fingers.begin(), _fingers.end(), event.fingerId);
    if (finger == _fingers.end()) {
        // A finger without a slot can only begin with a down event; a stray move or lift is
        // dropped.
        if (event.type != SDL_FINGERDOWN) return;
        // The first gap is used before the list grows. With two fingers down as touches 1 and 2,
        // lifting the first and putting down another makes the new one touch 1.
        finger = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (finger == _fingers.end()) finger = _fingers.emplace(finger);
        *finger = event.fingerId;
        phase = TouchPhase::Began;
    }
    Input::QueueTouch(int(finger - _fingers.begin()) + 1, phase, ToScreen({event.x, event.y}));
    // Emptied rather than erased, because erasing would shift the ids of the fingers still down.
    if (phase == TouchPhase::Ended) finger->reset();
}

void EventPump::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) _world.SetFocus(hasFocus);
}

Vec2 EventPump::ToScreen(Vec2 share) const {
    // SDL measures down from the top, so y is flipped, and then the left bar is taken off. In a
    // window of 1000x800 pixels the margin is 200, and the share (0.5, 0.25) becomes (300, 600). A
    // point in the left bar has a negative x.
    return Vec2(share.x, 1 - share.y) * Vec2(_window.PixelSize()) - Vec2(_window.Margin(), 0);
}

Vec2 EventPump::MouseToScreen(int x, int y) const {
    // The half aims at the middle of the unit the mouse is on. Dividing by the size in mouse units
    // gives a share that also holds where the window has more pixels than units.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(_window.Size()));
}

}  // namespace Platform
