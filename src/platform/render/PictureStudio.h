#pragma once

#include <string>

#include "platform/render/Image.h"

namespace Platform {

class ScenePass;

/// Takes the pictures that cards and buttons show of models.
class PictureStudio {
public:
    explicit PictureStudio(ScenePass& scene) : _scene(scene) {}

    /// The model or template at a resource path, seen from the front and a little above, turned by `yaw` degrees. It
    /// fills the picture, outlined in ink on a transparent background. A path that shows nothing is logged.
    Image Shoot(const std::string& path, glm::ivec2 size, float yaw);

private:
    ScenePass& _scene;
};

}  // namespace Platform
