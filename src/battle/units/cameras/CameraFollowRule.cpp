/*
 * Steers a camera through a helper object: the camera follows the helper, and each update moves
 * the helper to the weighted average of the targets that still exist.
 */
#include "battle/units/cameras/CameraFollowRule.h"

#include "engine/camera/VirtualCamera.h"

namespace Brackwater {

CameraFollowRule::CameraFollowRule(VirtualCamera& camera, Object& parent, Vec3 axisWeights,
                                   std::vector<Ref<Object>> targets)
    : _targets(std::move(targets)),
      _virtualCamera(&camera),
      _virtualTarget(&Object::Create("CamVirtualTarget", &parent)),
      _virtualPositionAxis(glm::clamp(axisWeights, 0.0f, 1.0f)) {
    _virtualTarget->SetPosition(Vec3(0));
    camera.follow = _virtualTarget;
}

void CameraFollowRule::Update() const {
    Vec3 sum(0);
    int count = 0;
    for (const Object* target : _targets) {
        if (!target) continue;
        sum += target->Position();
        ++count;
    }
    // The weights scale the world position itself. Targets at x = 2 and x = 6 average 4, and a
    // weight of 0.5 puts the helper at x = 2; a weight of 0 holds that axis at 0.
    if (_virtualTarget && count > 0) _virtualTarget->SetPosition(sum / float(count) * _virtualPositionAxis);
}

void CameraFollowRule::Dispose() const {
    if (_virtualCamera) _virtualCamera->follow = nullptr;
    if (_virtualTarget) _virtualTarget->Destroy();
}

}  // namespace Brackwater
