#pragma once

#include <span>
#include <vector>

#include "engine/navigation/Walker.h"
#include "engine/physics/UniformGrid.h"

namespace Engine {

/// Moves many walkers at once. Each looks a little way ahead, steps round those who stand in its way or waits behind
/// them, and is eased out of any overlap. All decide from the same picture of the crowd, so none is favoured.
class Crowd {
public:
    void Step(std::span<Walker* const> walkers, const NavMesh& mesh, float deltaTime);

private:
    /// What is known of a walker during a step.
    struct Body {
        glm::vec2 velocity;
        Walker::Wish wish;
        float radius;
        bool avoids;
        bool isResigned;
        glm::vec2 push{0};
        unsigned blockedWays = 0;  // a bit for each entry of the table of ways
    };

    void FindEncounters();
    static void Notice(Body& body, const Body& other, glm::vec2 offset, float distance);
    static glm::vec2 ChooseWay(const Body& body, Walker& walker);

    std::vector<glm::vec2> _positions;
    std::vector<Body> _bodies;
    UniformGrid _grid{1.5f};
};

}  // namespace Engine
