#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Image.h"

namespace Engine {
class Camera;
class View;
}

namespace Platform {

/// Draws the running world at the size of the engine's screen: the main camera's view, then the widgets. It needs a
/// GlContext for all its life, and may serve one launch after another.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame into the context's window, between bars of `margin` pixels. The caller swaps the buffers. Under a
    /// software rasteriser the scene's edges are smoothed afterwards, not multisampled.
    void Draw(int margin = 0);

    /// Draws a frame off the screen, always multisampled.
    Image Capture();

    /// The same, into a PNG file. False if it cannot be written.
    [[nodiscard]] bool Screenshot(const std::filesystem::path& file) { return Capture().SavePng(file); }

    /// Of the last frame, shadows and widgets included.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Passes;

    enum class Edges { Multisampled, Smoothed };
    enum class Goal { Frame, Window };

    void DrawFrame(Edges edges, Goal goal);
    void DrawOrKeepScene(const Engine::Camera* camera, const Engine::View& view);
    void DrawScene(const Engine::Camera* camera);

    std::unique_ptr<Passes> _passes;
    int _drawCalls = 0;
};

}  // namespace Platform
