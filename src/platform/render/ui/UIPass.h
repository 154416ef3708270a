#pragma once

#include "engine/ui/draw/UIDrawList.h"
#include "platform/render/gl/Buffer.h"
#include "platform/render/gl/Program.h"
#include "platform/render/ui/ArtCache.h"

namespace Platform {

/// Draws all widgets over the scene, in as few draw calls as the atlas pages and clipping panels allow.
class UIPass {
public:
    explicit UIPass(PictureSource pictures);

    /// Collects the frame's widgets. It may draw pictures, so call it before the frame's target is set up.
    void Prepare();
    /// Whether they leave nothing of the scene to be seen.
    bool HidesScene() const { return _list.hidesScene; }
    /// Whether a screen that would hide it is fading in or out over it.
    bool VeilsScene() const { return _list.veilsScene; }
    /// Draws what was prepared into the bound target. Returns the number of draw calls.
    int Draw();

private:
    void ReserveIndices(size_t quadCount);

    ArtCache _art;
    Engine::UIDrawList _list;
    Gl::Program _program;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertices;
    Gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    size_t _indexedQuads = 0;
};

}  // namespace Platform
