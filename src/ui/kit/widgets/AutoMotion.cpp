/*
 * Drives an object's local pose from the clock: the sine modes offset the pose stored at creation,
 * while plain spinning turns the present rotation a little further.
 */
#include "ui/kit/widgets/AutoMotion.h"

#include "engine/core/Time.h"

namespace Brackwater {
namespace {

// Runs from -3 to 1: a range of 10 gives 10 one way and 30 the other.
float Swing(float speed) {
    return float(2 * std::sin(Time::Now() * double(speed)) - 1);
}

}  // namespace

void AutoRotation::Update() {
    Object& object = GetObject();
    object.SetLocalRotation(sine ? _startRotation * AngleAxis(sineRange * Swing(sineSpeed), Axis::Forward)
                                 : glm::normalize(object.LocalRotation() * Euler(rotaionSpeed * Time::Delta())));
}

void AutoScale::Update() {
    GetObject().SetLocalScale(_startScale + range * Swing(speed));
}

}  // namespace Brackwater
