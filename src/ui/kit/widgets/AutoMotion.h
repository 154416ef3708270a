#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Spins its object, or rocks it about z.
class AutoRotation : public Component {
public:
    Vec3 rotaionSpeed{0};  // degrees a second
    bool sine = false;
    float sineRange = 10;  // degrees; it swings this far one way and three times as far the other
    float sineSpeed = 10;  // radians a second

    void OnCreate() override { _startRotation = GetObject().LocalRotation(); }
    void Update() override;

    DESCRIBE(AutoRotation, Component, FIELDS(rotaionSpeed, sine, sineRange, sineSpeed))

private:
    Quat _startRotation = NoRotation;
};

/// Pulses its object.
class AutoScale : public Component {
public:
    float range = 1;  // it grows by this much, and shrinks by three times as much
    float speed = 1;  // radians a second

    void OnCreate() override { _startScale = GetObject().LocalScale(); }
    void Update() override;

    DESCRIBE(AutoScale, Component, FIELDS(range, speed))

private:
    Vec3 _startScale{1};
};

}  // namespace Brackwater
