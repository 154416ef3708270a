#pragma once

#include <cstdint>

struct SDL_Window;

namespace Platform {

/// An OpenGL ES 3.0 context, current on the thread that made it. Both constructors throw std::runtime_error, with a
/// line fit to show the player, when there is none to be had.
class GlContext {
public:
    /// Call before making a window to draw in, with SDL's video started: returns the flags that the window needs.
    static uint32_t WindowFlags();

    /// Draws to a window, which must outlive the context.
    explicit GlContext(SDL_Window& window);

    /// Needs no display, and starts SDL's video by itself. For screenshots and tests.
    GlContext();

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

private:
    void Open(SDL_Window& window);
    void CloseHiddenWindow();

    SDL_Window* _hiddenWindow = nullptr;
    void* _context = nullptr;
};

}  // namespace Platform
