#pragma once

#include <glm/glm.hpp>

#include "platform/render/Image.h"
#include "platform/render/gl/Handle.h"

namespace Platform::Gl {

using Framebuffer = GeneratedHandle<glGenFramebuffers, glDeleteFramebuffers>;

/// Somewhere to draw off the screen.
class RenderTarget {
public:
    enum class Kind {
        Flat,   // colour alone
        Scene,  // multisampled colour and depth; resolve it into a flat target to show or read it
    };

    RenderTarget(glm::ivec2 size, Kind kind);

    glm::ivec2 Size() const { return _size; }

    /// Directs drawing to the whole of this target.
    void Bind() const;

    void CopyTo(const RenderTarget& target) const { Blit(target._framebuffer.Id()); }
    void CopyToWindow(int left) const { Blit(0, left); }

    Image Read() const;

private:
    using Renderbuffer = GeneratedHandle<glGenRenderbuffers, glDeleteRenderbuffers>;

    void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) const;
    void Blit(GLuint framebuffer, int left = 0) const;

    glm::ivec2 _size;
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
};

/// Puts the bound framebuffer and the viewport back at the end of a scope.
class SavedTarget {
public:
    SavedTarget();
    SavedTarget(const SavedTarget&) = delete;
    SavedTarget& operator=(const SavedTarget&) = delete;
    ~SavedTarget();

private:
    GLint _framebuffer = 0;
    glm::ivec4 _viewport;
};

}  // namespace Platform::Gl
