/*
 * Redraws a picture over the whole bound target, mixing each pixel with its four neighbours. The
 * corners come from the vertex number alone, so the vertex array has no inputs.
 */
#include "platform/render/scene/EdgeSmoother.h"

namespace Platform {
namespace {

constexpr std::string_view VertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `change.yx` swaps the axes, so the blur runs across the direction of change. A pure
// left-to-right step of 1 gives a share of (0, 0.27), which is 0.28 / 1.04 from the pixels below
// and above and nothing from the sides.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
out vec4 result;

const float NeighbourShare = 0.28;  // of each of the two that lie along the edge
const float FaintEdge = 0.04;       // a smaller step of colour is shading, and is mostly left alone

vec3 At(int x, int y) {
    ivec2 pixel = ivec2(gl_FragCoord.xy) + ivec2(x, y);
    return texelFetch(picture, clamp(pixel, ivec2(0), textureSize(picture, 0) - 1), 0).rgb;
}

void main() {
    vec3 middle = At(0, 0), left = At(-1, 0), right = At(1, 0), below = At(0, -1), above = At(0, 1);
    vec2 change = vec2(dot(abs(right - left), vec3(1.0)), dot(abs(above - below), vec3(1.0)));
    vec2 share = change.yx * (NeighbourShare / (change.x + change.y + FaintEdge));
    result = vec4(middle + share.x * (left + right - 2.0 * middle) + share.y * (below + above - 2.0 * middle), 1.0);
}
)";

}  // namespace

EdgeSmoother::EdgeSmoother() : _program(VertexShader, FragmentShader) {}

void EdgeSmoother::Draw(const Gl::Texture& picture) const {
    glDisable(GL_BLEND);
    _program.Use();
    picture.Bind();
    _noInputs.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Platform
