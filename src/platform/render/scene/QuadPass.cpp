/*
 * Draws a list of coloured, textured quads in one call, as two triangles each. Sprites are loaded
 * from SVG into cells of one atlas when first used, so quads with different sprites need no
 * texture change between them. Quads without a sprite sample the white middle of cell 0. Drawing
 * leaves blending and depth writes switched on.
 */
#include "platform/render/scene/QuadPass.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "platform/render/Image.h"

namespace Platform {
namespace {

constexpr int CellPixels = 128;
constexpr int CellsAcross = 8;
constexpr int MipLevels = 3;
constexpr int PlainCell = 0;
constexpr std::array<glm::vec2, 4> CornerUvs = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;

void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    result = texture(atlas, uv) * color;
}
)";

glm::ivec2 CellCorner(int cell) {
    return {cell % CellsAcross, cell / CellsAcross};
}

// `additive` lowers only the alpha, which is the share of the background that blending removes: at
// 1 the quad purely adds light. Half-opaque (1, 0.5, 0) with `additive` 0 becomes (128, 64, 0,
// 128).
glm::u8vec4 Premultiplied(glm::vec4 color, float additive) {
    return glm::clamp(glm::vec4(glm::vec3(color), 1 - additive) * color.a, 0.f, 1.f) * 255.f + 0.5f;
}

/// The driver would make them afresh for the whole atlas, which costs a frame whenever a new effect appears.
void UploadWithMips(const Gl::Texture& atlas, Image image, glm::ivec2 corner) {
    atlas.Upload(image, corner);
    // Cell corners are multiples of 128, so they stay whole when halved: 256 becomes 128, then 64.
    for (int level = 1; level < MipLevels; ++level) {
        image = image.Halved();
        atlas.Upload(image, corner >> level, level);
    }
}

}  // namespace

QuadPass::QuadPass()
    : _program(VertexShader, FragmentShader), _atlas(glm::ivec2(CellPixels * CellsAcross), GL_RGBA8, MipLevels) {
    // Also gives the whole atlas defined content. The white square is larger than the one point
    // sampled, so that filtering and the smaller levels still find white there.
    Image blank(_atlas.Size());
    blank.Draw(Image(glm::ivec2(CellPixels / 2), Image::Pixel(255)), glm::ivec2(CellPixels / 4));
    UploadWithMips(_atlas, std::move(blank), {});
    _inputs.Attach(
        _buffer, sizeof(Vertex),
        {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}});
}

int QuadPass::Draw(std::span<const Engine::Quad> quads, const Engine::View& view) {
    if (quads.empty()) return 0;
    const auto eye = glIsEnabled(GL_DEPTH_TEST) ? std::optional(view.Position()) : std::nullopt;
    _vertices.clear();
    for (const Engine::Quad& quad : quads) Append(quad, eye);
    _buffer.Upload(_vertices);
    _atlas.Bind();

    _program.Use();
    _program.Set("viewProjection", view.ViewProjection());
    _inputs.Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads can still be hidden by what is in the depth buffer, but do not hide one another.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glDepthMask(GL_TRUE);
    return 1;
}

void QuadPass::Append(const Engine::Quad& quad, std::optional<glm::vec3> eye) {
    const int cell = CellOf(quad.sprite);
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        glm::vec3 position = quad.corners[i];
        // Each corner slides along its own line to the eye, so the quad keeps its place on the
        // screen. Lift 1 at distance 10 moves it a tenth of the way, and half is the limit.
        if (eye) position = glm::mix(position, *eye, std::min(quad.lift / glm::distance(position, *eye), 0.5f));
        const glm::vec2 inCell = cell == PlainCell ? glm::vec2(0.5f) : CornerUvs[i];
        corners[i] = {position, (glm::vec2(CellCorner(cell)) + inCell) / float{CellsAcross},
                      Premultiplied(i < 2 ? quad.bottomColor : quad.topColor, quad.additive)};
    }
    for (int i : {0, 1, 2, 0, 2, 3}) _vertices.push_back(corners[i]);
}

int QuadPass::CellOf(std::string_view sprite) {
    if (sprite.empty()) return PlainCell;
    const auto found = _cells.find(sprite);
    // A failed load is stored as the plain cell too, so a bad name is read and logged once.
    return found != _cells.end() ? found->second : _cells.emplace(sprite, Load(sprite)).first->second;
}

int QuadPass::Load(std::string_view sprite) {
    const std::string file = fmt::format("Sprites/Particles/{}.svg", sprite);
    const auto image = Image::FromSvg(Engine::Resources::ReadFile(file).value_or(""), glm::ivec2(CellPixels));
    if (!image || _cellsUsed == CellsAcross * CellsAcross) {
        Engine::Log::Error("{}: {}", file, image ? "the particle atlas is full" : "no such drawing");
        return PlainCell;
    }
    UploadWithMips(_atlas, *image, CellCorner(_cellsUsed) * CellPixels);
    return _cellsUsed++;
}

}  // namespace Platform
