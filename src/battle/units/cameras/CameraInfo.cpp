/*
 * Connects scene objects to the `CameraService`: one component registers a camera under its role,
 * the other makes its object a camera's follow target.
 */
#include "battle/units/cameras/CameraInfo.h"

#include "battle/units/cameras/CameraService.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/inject/RookInject.h"
#include "framework/log/A.h"

namespace Brackwater {

void CameraInfo::Initialize() {
    // The flag is set before the checks below, so a failed attempt is not repeated.
    if (std::exchange(_addedToService, true)) return;

    RookInject::Inject(this);
    VirtualCamera* camera = GetComponent<VirtualCamera>();
    // The assert is given the faulty case, so a missing camera returns here, before it is
    // dereferenced.
    if (A::Assert(!camera, "The object has no virtual camera.", "[CameraInfo]", &GetObject()) || !_cameraService)
        return;

    _cameraService->AddCamera(type, *camera);
    if (_teleportHereInstantlyAtStart) _cameraService->SwitchCamera(type, true);
}

void CameraFollowTarget::OnEnable() {
    RookInject::Inject(this);
    if (_cameraService) _cameraService->Follow(cameraType, &GetObject());
}

}  // namespace Brackwater
