#pragma once

#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace Platform {

class Window;

/// Hands the window's size, focus and input to the engine. The mouse with its left button down is touch 0.
class EventPump {
public:
    EventPump(const Window& window, Engine::World& world) : _window(window), _world(world) {}

    /// Call before every frame.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void SetFocus(bool hasFocus);

    /// From shares of the window's sides, measured from its top left.
    Engine::Vec2 ToScreen(Engine::Vec2 share) const;
    Engine::Vec2 MouseToScreen(int x, int y) const;

    const Window& _window;
    Engine::World& _world;
    bool _hasFocus = true;

    /// The fingers that are down, by touch id less one. A lifted finger leaves a gap for the next.
    std::vector<std::optional<SDL_FingerID>> _fingers;
};

}  // namespace Platform
