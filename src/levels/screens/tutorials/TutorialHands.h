#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// A hand that steers from one way point to the next, round and round. Speeds are in UI units a second.
class TutorialDragToMove : public UIElement {
public:
    Ref<Object> handPivot;
    float maxVelocity = 12;
    float maxForce = 12;
    float maxSpeed = 12;
    float arriveDistance = 50;
    float mass = 2;
    std::vector<Ref<Object>> wayPoints;  // siblings of the hand

    void Start() override;
    void Update() override;

    DESCRIBE(TutorialDragToMove, UIElement,
             FIELDS(handPivot, maxVelocity, maxForce, maxSpeed, arriveDistance, mass, wayPoints), PROPERTIES(_index))

private:
    int _index = 0;
    Vec3 _velocity{0};
};

/// A hand that taps over and over, with a ring that spreads from each tap.
class TutorialTapToPlay : public UIElement {
public:
    Ref<Object> handPivot;
    float rotationDuration = 0.3f;
    Vec3 fromRotation{0};
    Vec3 toRotation{0};
    Curve rotationCurve;
    Ref<UIWidget> handWave;
    Vec3 fromScale{1};
    Vec3 toScale{1};

    /// Keeps the hand on the target until it is stopped, or the target goes.
    void DoFixationOn(const Object& target) { _target = &target; }
    void StopFixaton() { _target = nullptr; }

    void Start() override;
    void Update() override;

    DESCRIBE(TutorialTapToPlay, UIElement,
             FIELDS(handPivot, rotationDuration, fromRotation, toRotation, rotationCurve, handWave, fromScale, toScale))

private:
    /// One frame of the press or of the release; true at its end.
    bool Swing(bool isRelease);

    float _time = 0;
    Ref<const Object> _target;
};

}  // namespace Brackwater
