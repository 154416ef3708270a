#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace Platform {

/// The game's resizable window, ready for a `GlContext`.
class Window {
public:
    /// Without a size it is the tallest portrait window that fits the desktop. Throws std::runtime_error, with a line
    /// fit to show the player, when there is no display.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window& Native() const { return *_window; }

    /// In the desktop's units, which are those of the mouse.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;

    /// The game stays in portrait: a window wider than 3:4 has a bar of this many pixels on each side of the screen.
    int Margin() const;
    glm::ivec2 ScreenSize() const { return PixelSize() - glm::ivec2(2 * Margin(), 0); }

    bool IsMinimized() const;

    /// Shows what has been drawn.
    void Present() const;

private:
    SDL_Window* _window = nullptr;
};

}  // namespace Platform
