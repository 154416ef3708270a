#pragma once

#include <array>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Math.h"

namespace Engine {

struct UIVertex {
    Vec2 position;  // pixels from the bottom left of the screen
    Vec2 uv;
    glm::u8vec4 color;  // premultiplied
};

/// Four corners in order round the edge.
using UIQuad = std::array<UIVertex, 4>;

/// A run of quads that one draw call can take.
struct UIBatch {
    int page = 0;
    Rect clip;  // pixels
    int quadCount = 0;
};

/// One frame of the UI, back to front.
struct UIDrawList {
    std::vector<UIQuad> quads;
    std::vector<UIBatch> batches;
    bool hidesScene = false;  // it begins with an opaque sprite that fills the screen
    bool veilsScene = false;  // such a sprite fades in or out over it

    void Clear() {
        quads.clear();
        batches.clear();
        hidesScene = false;
        veilsScene = false;
    }

    void Add(const UIQuad& quad, int page, const Rect& clip) {
        if (batches.empty() || batches.back().page != page || batches.back().clip != clip) {
            batches.push_back({page, clip});
        }
        ++batches.back().quadCount;
        quads.push_back(quad);
    }
};

}  // namespace Engine
