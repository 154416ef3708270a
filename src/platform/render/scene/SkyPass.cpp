/*
 * Fills the target with a vertical gradient, on four corners that the vertex shader makes from
 * gl_VertexID alone.
 */
#include "platform/render/scene/SkyPass.h"

namespace Platform {
namespace {

constexpr std::string_view VertexShader = R"(
uniform vec3 top;
uniform vec3 bottom;
out vec3 color;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    color = mix(bottom, top, corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
in vec3 color;
out vec4 result;

void main() {
    result = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : _program(VertexShader, FragmentShader) {}

void SkyPass::Draw(glm::vec3 top, glm::vec3 bottom) const {
    // With the depth test off nothing is written to the depth buffer either, so the sky cannot
    // hide what is drawn later.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _program.Use();
    _program.Set("top", top);
    _program.Set("bottom", bottom);
    _noInputs.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Platform
