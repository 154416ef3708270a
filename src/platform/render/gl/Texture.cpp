/*
 * Allocates a texture's storage once and then fills parts of it, going through unit 0 for both.
 */
#include "platform/render/gl/Texture.h"

#include "platform/render/Image.h"

namespace Platform::Gl {

Texture::Texture(glm::ivec2 size, GLenum format, int mipLevels) : _size(size) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

// Binds to unit 0, so whatever texture was there is replaced. The image has to fit the given level
// from `corner` on, both counted in that level's own pixels.
void Texture::Upload(const Image& image, glm::ivec2 corner, int mipLevel) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, mipLevel, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

}  // namespace Platform::Gl
