#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl/Handle.h"

namespace Platform {
struct Image;
}

namespace Platform::Gl {

/// A 2D texture of a fixed size, filtered linearly and clamped at its edges. Its content starts undefined.
class Texture {
public:
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, int mipLevels = 1);

    GLuint Id() const { return _handle.Id(); }
    glm::ivec2 Size() const { return _size; }

    void Bind(int unit = 0) const;

    /// Copies an image in. Its top row lands on row `corner.y`, so v grows down the image.
    void Upload(const Image& image, glm::ivec2 corner = {}, int mipLevel = 0) const;

private:
    GeneratedHandle<glGenTextures, glDeleteTextures> _handle;
    glm::ivec2 _size;
};

}  // namespace Platform::Gl
