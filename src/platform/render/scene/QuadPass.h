#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/frame/DrawList.h"
#include "platform/render/gl/Buffer.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Texture.h"

namespace Platform {

/// Draws particles and lines in one call, from an atlas that takes in each of their sprites on first use.
class QuadPass {
public:
    QuadPass();

    /// Draws into the bound target, in the list's order. Returns the number of draw calls.
    int Draw(std::span<const Engine::Quad> quads, const Engine::View& view);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::u8vec4 color;  // premultiplied
    };

    /// Without an eye the quad is not lifted, as there is no depth to clear.
    void Append(const Engine::Quad& quad, std::optional<glm::vec3> eye);
    int CellOf(std::string_view sprite);
    int Load(std::string_view sprite);

    Gl::Program _program;
    Gl::Texture _atlas;
    Gl::VertexArray _inputs;
    Gl::Buffer _buffer;
    std::vector<Vertex> _vertices;
    std::map<std::string, int, std::less<>> _cells;
    int _cellsUsed = 1;
};

}  // namespace Platform
