/*
 * Chooses a virtual camera each frame, moves it, and copies its pose and field of view to the real
 * camera. `_shown` holds what was last put there, and becomes the start of the blend when the
 * choice changes. A cut skips the blend if its camera is also the chosen one.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraDirector::StepAll() {
    for (CameraDirector* director : Members()) director->Step(Time::Delta());
}

VirtualCamera* CameraDirector::Choose() const {
    VirtualCamera* best = _live && _live->IsActiveAndEnabled() ? _live.Get() : nullptr;
    for (VirtualCamera* camera : VirtualCamera::Members()) {
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

void CameraDirector::Cut(VirtualCamera& camera) {
    camera.Settle();
    Show(camera, 1);
    if (Choose() != &camera) return;
    _live = &camera;
    _blendSecondsLeft = 0;
}

void CameraDirector::Step(float deltaTime) {
    VirtualCamera* chosen = Choose();
    if (!chosen) return;

    if (chosen == _live) {
        chosen->Advance(deltaTime);
    } else {
        chosen->Settle();
        // What was last shown, even halfway through an earlier blend, so that a second change
        // causes no jump.
        _blendStart = _shown;
        // Until a first camera has been live there is nothing to blend from.
        _blendSecondsLeft = _live.GetHandle().WasSet() ? blendSeconds : 0;
        _live = chosen;
    }
    _blendSecondsLeft -= std::min(deltaTime, _blendSecondsLeft);
    // With a blend of 1 second and steps of 0.25, the first step eases 0.25, and the fourth leaves
    // 0 seconds and shows the camera's own pose.
    Show(*chosen, IsBlending() ? Evaluate(blendEase, 1 - _blendSecondsLeft / blendSeconds) : 1);
}

void CameraDirector::Show(const VirtualCamera& camera, float weight) {
    _shown = {camera.Position(), camera.GetObject().Rotation(), camera.fieldOfView};
    if (weight != 1) {
        _shown = {Lerp(_blendStart.position, _shown.position, weight),
                  Slerp(_blendStart.rotation, _shown.rotation, weight),
                  Lerp(_blendStart.fieldOfView, _shown.fieldOfView, weight)};
    }
    GetObject().SetPosition(_shown.position);
    GetObject().SetRotation(_shown.rotation);
    if (Camera* lens = GetComponent<Camera>()) lens->fieldOfView = _shown.fieldOfView;
}

}  // namespace Engine
