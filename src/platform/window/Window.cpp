/*
 * Opens the SDL window and answers for its size, both in desktop units and in pixels. Video starts
 * before the window is made and ends after it is destroyed. Sizes are asked of SDL at each call,
 * so the margin follows a resize with nothing to update.
 */
#include "platform/window/Window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/GlContext.h"
#include "platform/window/PixelSize.h"

namespace Platform {
namespace {

const glm::vec2 PhoneSize{828, 1792};
constexpr float WidestAspect = 3.0f / 4;
constexpr float ShareOfDesktop = 0.92f;  // leaves room for the title bar

glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PhoneSize / 2.0f;
    const glm::vec2 fit = glm::vec2(desktop.w, desktop.h) * ShareOfDesktop / PhoneSize;
    // The smaller ratio keeps the shape, and the 1 stops the window from growing beyond PhoneSize.
    // With 1920x1080 usable, the height decides: 1080 * 0.92 / 1792 is about 0.554, which gives
    // 459x994.
    return glm::round(PhoneSize * std::min({fit.x, fit.y, 1.0f}));
}

void StartVideo() {
    // Left to itself SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Touches are handled as finger events; mouse events made from them as well would report each
    // touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
    SDL_StopTextInput();  // keys are commands here, and must not bring up an on-screen keyboard
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size) {
    StartVideo();
    if (!size) size = SizeThatFitsDesktop();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                               GlContext::WindowFlags() | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // The message is built before the shutdown, which could change SDL's error. The destructor
        // does not run when the constructor throws, so video is ended here.
        const std::runtime_error error(fmt::format("Cannot open a window: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_SetWindowMinimumSize(_window, SmallestSide, SmallestSide);
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // At least 1 on each side, since the mouse conversion divides by it.
    return glm::max(size, 1);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::Margin() const {
    const glm::vec2 size = PixelSize();
    // At 1001x800 the 3:4 screen needs 600, and 401 / 2 leaves bars of 200; the odd pixel goes to
    // the screen, which is 601 wide. A window narrower than 3:4 comes out negative and gets no
    // bars.
    return std::max(0, int(size.x - std::ceil(size.y * WidestAspect)) / 2);
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window);
}

}  // namespace Platform
