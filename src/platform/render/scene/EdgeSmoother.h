#pragma once

#include "platform/render/gl/Buffer.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Texture.h"

namespace Platform {

/// Softens the stairs of a picture that was drawn with one sample a pixel, by blurring along its edges. It stands in
/// for multisampling, which more than doubles a software rasteriser's work.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Fills the bound target, which has the picture's size.
    void Draw(const Gl::Texture& picture) const;

private:
    Gl::Program _program;
    Gl::VertexArray _noInputs;
};

}  // namespace Platform
