#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/render/frame/View.h"

namespace Engine {

struct Mesh;

/// How one copy of a mesh is coloured. See Material for the meaning of each value.
struct MeshLook {
    glm::vec3 team{1};
    glm::vec4 tint{1};
    glm::vec4 coat{0};
    glm::vec4 flash{0};
    glm::vec4 lit{0};  // a highlight: the colour that brightens the model and rims its edge, and its strength
    float glow = 0;
    float gloss = 1;
    float mottle = 0;
    bool dissolves = false;
    bool isOutlined = false;
    bool litAtCorners = false;
};

struct MeshInstance {
    const Mesh* mesh = nullptr;
    MeshLook look;
    BoundingSphere bounds;
    int firstPose = 0;     // into DrawList::poses
    bool isPosed = false;  // true: a pose for each rigid part; false: one for the whole mesh
    bool castsShadow = true;
};

/// A flat piece of a particle or a line.
struct Quad {
    std::string_view sprite;           // under Sprites/Particles; empty for a plain colour
    std::array<glm::vec3, 4> corners;  // bottom left, bottom right, top right, top left
    glm::vec4 bottomColor{1};
    glm::vec4 topColor{1};
    float additive = 0;  // 0 covers what is behind it, 1 only adds light
    float lift = 0;      // world units towards the eye, so as not to cut into the ground; it stays put on the screen
};

/// Everything that a scene shows in one frame, in world space. Valid until the scene next changes.
struct DrawList {
    std::vector<MeshInstance> meshes;
    std::vector<glm::mat4> poses;
    std::vector<Quad> quads;
    std::vector<Quad> overlayQuads;  // above the widgets; the screen's centre is the origin and it is 2 high
    float dissolveHeight = 0;

    void Clear() {
        meshes.clear();
        poses.clear();
        quads.clear();
        overlayQuads.clear();
        dissolveHeight = 0;
    }
};

}  // namespace Engine
