/*
 * Packs the first three rows of each matrix into a float texture, a row to a texel, and replaces
 * the texture with a taller one when a frame needs more rows.
 */
#include "platform/render/scene/PoseTexture.h"

namespace Platform {

void PoseTexture::Upload(std::span<const glm::mat4> poses) {
    // The extra row keeps the height above 0 for an empty list; 256 poses get 2 rows.
    const glm::ivec2 size(PosesPerRow * 3, poses.size() / PosesPerRow + 1);
    if (!_texture || _texture->Size().y < size.y) {
        _texture.emplace(glm::ivec2(size.x, size.y * 2), GL_RGBA32F);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    _texels.resize(size_t{PosesPerRow} * size.y);
    for (size_t i = 0; i < poses.size(); ++i) _texels[i] = glm::transpose(poses[i]);
    _texture->Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, _texels.data());
}

}  // namespace Platform
