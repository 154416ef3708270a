#pragma once

#include <optional>
#include <string>

namespace Engine {
class World;
}

namespace Preview {

/// What one cell of the sheet shows, and how. The command's help explains the fields.
struct Shot {
    std::string path;
    float time = 0.3f;
    float yaw = 25;
    float pitch = 25;
    std::optional<float> span;
    std::string clip;
    std::string material;
    int copies = 1;
    float speed = 0;
    bool isPicture = false;
    std::string caption;
};

/// Sets the shot up in a fresh world and runs that to the shot's time. What goes wrong is logged.
void Stage(const Shot& shot, Engine::World& world);

}  // namespace Preview
