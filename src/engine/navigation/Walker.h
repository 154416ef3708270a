#pragma once

#include <cstdint>
#include <limits>

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// One body's way over the navigation mesh to its destination, as if it were alone. The `Crowd` bends its course
/// round the others. Positions are the world's x and z.
class Walker {
public:
    /// The course it would like to take in this frame.
    struct Wish {
        glm::vec2 direction{0};  // unit length
        float distance = 0;      // still to go in that direction; 0 when it wants to stand
    };

    float speed = 0;
    float acceleration = 0;
    float stoppingDistance = 0;
    float radius = 0;
    float patience = 0;  // seconds for which it looks for a way round others; 0 walks through them and is never pushed
    int side = 0;        // to which it last gave way: 1, -1 or 0. Keeping to it stops it from dithering

    glm::vec2 Position() const { return _place.point; }
    glm::vec2 Velocity() const { return _velocity; }  // of its own walking: being pushed does not count
    glm::vec2 Destination() const { return _hasDestination ? _destination : Position(); }

    /// Puts it somewhere else; it goes on from there.
    void SetPosition(glm::vec2 position);
    void SetDestination(glm::vec2 destination);
    /// Forgets the destination and stands still.
    void Stop();

    Wish Plan(const NavMesh& mesh, float deltaTime);

    /// Walks in `direction`, which is the wish's own, a way round, or zero to wait; `push` is added to the step.
    void Advance(const NavMesh& mesh, const Wish& wish, glm::vec2 direction, glm::vec2 push, float deltaTime);

    /// It has long come no nearer, and waits for a gap instead of running round the crowd.
    bool IsResigned() const { return _secondsWithoutProgress > patience; }
    bool Avoids() const { return patience > 0; }

private:
    bool NeedsNewLeg() const;
    void TrackProgress(float remaining, float deltaTime);

    NavMesh::Place _place;
    NavMesh::Leg _leg;
    glm::vec2 _velocity{0};
    glm::vec2 _destination{0};
    glm::vec2 _legDestination{0};       // for which `_leg` was found
    glm::vec2 _progressDestination{0};  // to which `_nearest` was measured
    float _legSecondsLeft = 0;
    float _pace = 0;
    float _nearest = std::numeric_limits<float>::max();
    float _secondsWithoutProgress = 0;
    uint32_t _meshVersion = 0;
    bool _hasDestination = false;
    bool _hasArrived = false;
};

}  // namespace Engine
