#pragma once

#include "engine/render/frame/View.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Texture.h"

namespace Platform {

/// The depth of the scene as the sun sees it, over the stretch of ground that the camera sees.
class ShadowMap {
public:
    static constexpr int Resolution = 768;

    ShadowMap();

    /// Aims the map at what `camera` sees, up to a distance.
    void Fit(const Engine::View& camera, glm::vec3 sunDirection, float distance);

    const Engine::View& SunView() const { return _sunView; }

    /// Takes a world point to its place and depth in the map, each from 0 to 1.
    glm::mat4 WorldToMap() const;

    /// Clears the map and directs drawing to it.
    void Begin() const;

    void Bind(int unit) const { _depth.Bind(unit); }

private:
    Gl::Texture _depth{glm::ivec2(Resolution), GL_DEPTH_COMPONENT16};
    Gl::Framebuffer _framebuffer;
    Engine::View _sunView;
};

}  // namespace Platform
