#pragma once

#include "platform/render/gl/Buffer.h"
#include "platform/render/gl/Program.h"

namespace Platform {

/// Fills the bound target with a gradient.
class SkyPass {
public:
    SkyPass();

    void Draw(glm::vec3 top, glm::vec3 bottom) const;

private:
    Gl::Program _program;
    Gl::VertexArray _noInputs;
};

}  // namespace Platform
