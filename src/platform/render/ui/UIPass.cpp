/*
 * Paints the widgets into a list of quads and batches, then draws each batch with its own atlas
 * page and clip rectangle. Prepare must come before Draw in a frame, as it fills the list and may
 * change the atlas. The vertices are uploaded once for all batches, which take consecutive runs of
 * one shared index buffer.
 */
#include "platform/render/ui/UIPass.h"

#include <bit>

#include "engine/core/Screen.h"
#include "engine/ui/draw/UIPainter.h"

namespace Platform {
namespace {

using Engine::UIVertex;

// Two triangles over a quad's four vertices, which share the diagonal from 0 to 2.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view VertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = atlasPoint;
    tint = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(atlas, uv) * tint;
})";

}  // namespace

UIPass::UIPass(PictureSource pictures) : _art(std::move(pictures)), _program(VertexShader, FragmentShader) {
    _vertexArray.Attach(_vertices, sizeof(UIVertex),
                        {{2, offsetof(UIVertex, position)},
                         {2, offsetof(UIVertex, uv)},
                         {4, offsetof(UIVertex, color), GL_UNSIGNED_BYTE}});
}

void UIPass::Prepare() {
    // Trimming voids atlas regions, so it must come before the painter collects new ones, and
    // never between Prepare and Draw.
    _art.Trim();
    _list.Clear();
    Engine::UIPainter(_art, _list).PaintAll();
}

int UIPass::Draw() {
    if (_list.quads.empty()) return 0;
    _program.Use();
    _program.Set("screen", Engine::Screen::Size());
    // The index buffer's binding is part of the vertex array's state, so the array is bound before
    // ReserveIndices may upload.
    _vertexArray.Bind();
    _vertices.Upload(_list.quads);
    ReserveIndices(_list.quads.size());

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    size_t firstIndex = 0;
    for (const Engine::UIBatch& batch : _list.batches) {
        // Both corners are rounded, and not the size, so that panels that share an edge meet
        // without a gap: 10.4 to 20.6 becomes 10 to 21.
        const glm::ivec2 corner = glm::round(batch.clip.min);
        // An inside-out clip becomes empty, as glScissor rejects a negative size.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip.max)) - corner, 0);
        const size_t indexCount = batch.quadCount * QuadIndices.size();
        glScissor(corner.x, corner.y, size.x, size.y);
        _art.BindPage(batch.page);
        // The last argument is a byte offset into the index buffer. After a batch of 3 quads the
        // next starts at index 18, byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
        firstIndex += indexCount;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return static_cast<int>(_list.batches.size());
}

void UIPass::ReserveIndices(size_t quadCount) {
    if (quadCount <= _indexedQuads) return;
    // Rounding up to a power of two makes rebuilds rare: 100 quads reserve 128, and the next
    // rebuild comes at 129.
    _indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        // The pattern depends only on the quad's number, so the buffer serves later frames
        // unchanged. Quad 2 gives 8, 9, 10, 8, 10, 11.
        for (const GLuint corner : QuadIndices) indices.push_back(quad * 4 + corner);
    }
    _indices.Upload(indices, GL_STATIC_DRAW);
}

}  // namespace Platform
