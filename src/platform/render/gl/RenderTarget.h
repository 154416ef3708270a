#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/render/Image.h"
#include "platform/render/gl/Handle.h"
#include "platform/render/gl/Texture.h"

namespace Platform::Gl {

using Framebuffer = GeneratedHandle<glGenFramebuffers, glDeleteFramebuffers>;

/// Somewhere to draw off the screen.
class RenderTarget {
public:
    enum class Kind {
        Flat,        // colour alone
        Scene,       // multisampled colour and depth; resolve it into a flat target to show or read it
        QuickScene,  // colour and depth with one sample a pixel
    };

    RenderTarget(glm::ivec2 size, Kind kind);

    glm::ivec2 Size() const { return _size; }
    Kind GetKind() const { return _kind; }

    /// What has been drawn, for a shader to read. A multisampled target has none.
    const Texture& Picture() const { return _picture.value(); }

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
    Kind _kind;
    Framebuffer _framebuffer;
    std::optional<Texture> _picture;
    Renderbuffer _samples;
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
