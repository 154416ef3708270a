#include "platform/render/GlContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {
namespace {

/// A software rasteriser takes and frees megabytes each frame, and runs several times faster if the heap keeps them.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 512 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
#endif
}

std::runtime_error Unavailable() {
    return std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

}  // namespace

uint32_t GlContext::WindowFlags() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has a target of its own
    return SDL_WINDOW_OPENGL;
}

GlContext::GlContext(SDL_Window& window) {
    Open(window);
    if (!_context) throw Unavailable();
}

GlContext::GlContext() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody polls for the quit event that Ctrl+C would become
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Unavailable();

    _hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, WindowFlags() | SDL_WINDOW_HIDDEN);
    if (_hiddenWindow) Open(*_hiddenWindow);
    if (_context) return;
    const std::runtime_error error = Unavailable();
    CloseHiddenWindow();
    throw error;
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(_context);
    if (_hiddenWindow) CloseHiddenWindow();
}

void GlContext::Open(SDL_Window& window) {
    KeepFreedMemory();
    _context = SDL_GL_CreateContext(&window);
}

void GlContext::CloseHiddenWindow() {
    if (_hiddenWindow) SDL_DestroyWindow(_hiddenWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Platform
