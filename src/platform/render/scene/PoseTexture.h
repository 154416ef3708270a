#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/gl/Texture.h"

namespace Platform {

/// The frame's matrices, where a vertex shader can look them up: three texels each, `PosesPerRow` to a row.
class PoseTexture {
public:
    static constexpr int PosesPerRow = 256;

    void Upload(std::span<const glm::mat4> poses);
    void Bind(int unit) const { _texture->Bind(unit); }

private:
    std::optional<Gl::Texture> _texture;
    std::vector<glm::mat3x4> _texels;
};

}  // namespace Platform
