#pragma once

#include "battle/units/cameras/CameraType.h"
#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class CameraService;

/// Gives the virtual camera on its object a role in the `CameraService`.
class CameraInfo : public Component {
public:
    CameraType Type() const { return type; }

    /// Registers the camera, once. The first frame does it if nobody has by then.
    void Initialize();

    void Start() override { Initialize(); }

    DESCRIBE(CameraInfo, Component, FIELDS(type, _teleportHereInstantlyAtStart), INJECT(_cameraService))

private:
    CameraType type = CameraType::Gameplay;
    bool _teleportHereInstantlyAtStart = true;
    Ref<CameraService> _cameraService;
    bool _addedToService = false;
};

/// Makes its object the follow target of a camera whenever it is switched on.
class CameraFollowTarget : public Component {
public:
    void OnEnable() override;

    DESCRIBE(CameraFollowTarget, Component, FIELDS(cameraType), INJECT(_cameraService))

private:
    CameraType cameraType = CameraType::Gameplay;
    Ref<CameraService> _cameraService;
};

}  // namespace Brackwater
