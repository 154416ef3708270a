#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Engine {
class VirtualCamera;
}

namespace Brackwater {

/// Makes a camera follow the average of several objects, along each axis by its weight from 0 to 1.
class CameraFollowRule {
public:
    CameraFollowRule(VirtualCamera& camera, Object& parent, Vec3 axisWeights, std::vector<Ref<Object>> targets);

    /// While all its targets are gone, the camera stays where they last were.
    void Update() const;

    /// Leaves the camera without a follow target.
    void Dispose() const;

private:
    std::vector<Ref<Object>> _targets;
    Ref<VirtualCamera> _virtualCamera;
    Ref<Object> _virtualTarget;
    Vec3 _virtualPositionAxis;
};

}  // namespace Brackwater
