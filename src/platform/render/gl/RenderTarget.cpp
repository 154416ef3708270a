/*
 * Builds framebuffers to draw into, and takes their pictures out by reading them into memory or
 * blitting them to another framebuffer. The kind decides the attachments: Scene has multisampled
 * renderbuffers, the others draw into a texture, and all but Flat have depth.
 */
#include "platform/render/gl/RenderTarget.h"

#include <algorithm>

namespace Platform::Gl {
namespace {

constexpr int SceneSamples = 4;  // the most that every GLES 3 device offers

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : _size(size), _kind(kind) {
    // Attaching needs this framebuffer bound; the caller's binding and viewport return when the
    // constructor ends.
    const SavedTarget saved;
    Bind();
    const int samples = kind == Kind::Scene ? SceneSamples : 0;
    if (samples > 0) {
        Attach(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.emplace(size).Id(), 0);
    }
    if (kind != Kind::Flat) Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, _size.x, _size.y);
}

Image RenderTarget::Read() const {
    Image image(_size);
    // GL cannot read pixels from a multisampled framebuffer, so a Scene target has to be copied
    // into a flat one first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first, and Image starts at the top. Of 5 rows, 0 swaps with 4 and 1
    // with 3.
    for (int y = 0; y < _size.y / 2; ++y) std::ranges::swap_ranges(image.Row(y), image.Row(_size.y - 1 - y));
    return image;
}

void RenderTarget::Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void RenderTarget::Blit(GLuint framebuffer, int left) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // GLES 3 resolves samples only between identical rectangles, so `left` must be 0 for a Scene
    // target.
    glBlitFramebuffer(0, 0, _size.x, _size.y, left, 0, left + _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

SavedTarget::SavedTarget() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, &_viewport.x);
}

SavedTarget::~SavedTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport.x, _viewport.y, _viewport.z, _viewport.w);
}

}  // namespace Platform::Gl
