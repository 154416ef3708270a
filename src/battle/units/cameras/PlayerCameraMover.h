#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class CameraService;

/// Lets the player turn the group camera round the fight by dragging sideways.
class PlayerCameraMover : public Component {
public:
    bool RotationEnabled() const { return _rotationEnabled; }
    void SetRotationEnabled(bool isEnabled) { _rotationEnabled = isEnabled; }

    /// Puts the group camera back to its default pose and forgets the drags.
    void ResetCamera();

    void Start() override { ResetCamera(); }
    void Update() override;

    DESCRIBE(PlayerCameraMover, Component, FIELDS(_rotationSpeed, _rotationSharpness), PROPERTIES(RotationEnabled),
             INJECT(_cameraService))

private:
    float _rotationSpeed = 8;         // degrees per second for each pixel of the drag's last move
    float _rotationSharpness = 0.9f;  // share of the way to the wanted rotation that a frame turns

    Ref<CameraService> _cameraService;
    Ref<Object> _groupCamera;
    Quat _targetRotation = NoRotation;
    bool _rotationEnabled = false;
};

}  // namespace Brackwater
