#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// Drives the `Camera` on its object from the virtual camera of the highest priority, and blends when that changes.
/// Among equals the live one stays.
class CameraDirector : public Component, public Roster<CameraDirector> {
public:
    float blendSeconds = 1;
    Ease blendEase = Ease::InOutSine;

    VirtualCamera* Live() const { return _live; }
    bool IsBlending() const { return _blendSecondsLeft > 0; }

    /// Puts the real camera at this one's pose inside the call. If it is the one to show, no blend follows.
    void Cut(VirtualCamera& camera);

    /// For the frame loop.
    static void StepAll();

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    DESCRIBE(CameraDirector, Component, FIELDS(blendSeconds, blendEase), PROPERTIES(Live, IsBlending))

private:
    struct Shot {
        Vec3 position{0};
        Quat rotation = NoRotation;
        float fieldOfView = 60;
    };

    VirtualCamera* Choose() const;
    void Step(float deltaTime);
    void Show(const VirtualCamera& camera, float weight);

    Ref<VirtualCamera> _live;
    Shot _shown;
    Shot _blendStart;
    float _blendSecondsLeft = 0;
};

}  // namespace Engine
