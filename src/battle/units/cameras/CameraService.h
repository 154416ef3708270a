#pragma once

#include <map>
#include <vector>

#include "battle/units/cameras/CameraFollowRule.h"
#include "battle/units/cameras/CameraType.h"
#include "framework/core/Singleton.h"

namespace Engine {
class CameraDirector;
class TargetGroup;
}  // namespace Engine

namespace Brackwater {

/// Keeps the virtual cameras by role, makes one of them live, and holds the group of units that the group camera
/// frames. Asking for a role that has no camera is logged as an error and changes nothing.
class CameraService : public Singleton<CameraService> {
public:
    CameraType CurrentCameraType() const { return _currentCameraType; }
    VirtualCamera* GetCamera(CameraType cameraType) const;

    /// Replaces the role's camera. Its default pose stays that of the first camera it had.
    void AddCamera(CameraType cameraType, VirtualCamera& virtualCamera);
    void SwitchCamera(CameraType cameraType, bool instantly = false);
    void ResetCamera(CameraType cameraType);
    void InstantMove(CameraType cameraType, Vec3 position);

    void Follow(CameraType cameraType, Object* target);
    void LookAt(CameraType cameraType, Object* target);

    /// Brings the camera to its follow offset from the target, without damping.
    void Warp(CameraType cameraType, const Object& target);

    void CreateRule(CameraType cameraType, Vec3 virtualTargetAxis, std::vector<Ref<Object>> targets);
    void RemoveRule(CameraType cameraType);

    void AddTargetToGroup(Object& target);
    void RemoveTargetFromGroup(const Object& target);
    void ClearGroupTargets();
    int GetTargetsInGroupCount() const;

    void Update() override;

    DESCRIBE(CameraService, Component, FIELDS(cameras, _targetGroup, _mainCamera),
             PROPERTIES(CurrentCameraType, GetTargetsInGroupCount))

private:
    struct Role {
        Ref<VirtualCamera> camera;
        Vec3 defaultPosition;
        Quat defaultRotation;
    };

    void OnBecameInstance() override;
    void Register(CameraType cameraType, VirtualCamera& virtualCamera);

    std::vector<Ref<VirtualCamera>> cameras;  // those of the main scene, each with a `CameraInfo`
    Ref<TargetGroup> _targetGroup;
    Ref<CameraDirector> _mainCamera;

    std::map<CameraType, Role> _roles;
    std::map<CameraType, CameraFollowRule> _rules;
    CameraType _currentCameraType = CameraType::Gameplay;
};

}  // namespace Brackwater
