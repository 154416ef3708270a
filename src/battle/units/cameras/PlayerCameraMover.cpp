/*
 * Turns the group camera about the vertical axis as the pointer moves sideways. Drags add up in a
 * wanted rotation, and each frame brings the camera closer to it.
 */
#include "battle/units/cameras/PlayerCameraMover.h"

#include "battle/units/cameras/CameraService.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "framework/inject/RookInject.h"
#include "ui/kit/screen/ScreenHelper.h"

namespace Brackwater {

void PlayerCameraMover::ResetCamera() {
    RookInject::Inject(this);
    const VirtualCamera* camera = _cameraService ? _cameraService->GetCamera(CameraType::Group) : nullptr;
    if (!camera) return;

    _cameraService->ResetCamera(CameraType::Group);
    _groupCamera = &camera->GetObject();
    // Read after the reset, so that the next drag starts from the default pose.
    _targetRotation = _groupCamera->Rotation();
}

void PlayerCameraMover::Update() {
    if (!_rotationEnabled || !_groupCamera) return;

    // A move of 10 pixels at speed 8 in a frame of 0.02 s adds 1.6 degrees. From rest, a sharpness
    // of 0.9 turns the camera 1.44 of them in that frame.
    const float degrees = ScreenHelper::Instance()->PointerDelta().x * _rotationSpeed * Time::Delta();
    _targetRotation = glm::normalize(AngleAxis(degrees, Axis::Up) * _targetRotation);
    _groupCamera->SetRotation(Slerp(_groupCamera->Rotation(), _targetRotation, _rotationSharpness));
}

}  // namespace Brackwater
