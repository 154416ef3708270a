/*
 * Moves a needle by a time between 0 and 1, which the curve and the two limits turn into an angle,
 * and reads the multiplier from the band at that angle.
 */
#include "levels/screens/debriefing/RollerEnlarger.h"

#include "engine/core/Time.h"
#include "framework/utils/RookMath.h"

namespace Brackwater {

void RollerEnlarger::Animate(bool isSwinging) {
    if (isSwinging == IsAnimate()) return;
    // The member is emptied first, so `IsAnimate` is already false during `Kill`.
    if (!isSwinging) return std::exchange(_swing, nullptr)->Kill();
    _swing = RookTaskManager::Do(this, /*isCycled=*/true);
    _swing->Task([this] { return SwingTowards(1); }).Task([this] { return SwingTowards(0); });
}

void RollerEnlarger::Reset() {
    MoveTo(0.5f);
}

float RollerEnlarger::GetFactor() const {
    // Measured from the lower end, which must not be above 0. With limits of -40 and 40 and bands
    // of 30, 20 and 30, an upright needle is at 40, in the second band; a shared border counts for
    // the earlier one.
    const float angle = Angle() + std::abs(lowerAngle);
    float start = 0;
    for (const FactorItem& band : factors) {
        if (start <= angle && angle <= start + band.length) return band.coef;
        start += band.length;
    }
    return 1;
}

float RollerEnlarger::LargestFactor() const {
    float largest = 1;
    for (const FactorItem& band : factors) largest = std::max(largest, band.coef);
    return largest;
}

float RollerEnlarger::Angle() const {
    return RookAngle::LerpDeg(lowerAngle, upperAngle, curve.Evaluate(_animationTime));
}

// The needle is placed after the time has moved, so that it shows the very multiplier that is paid.
void RollerEnlarger::MoveTo(float time) {
    _animationTime = time;
    pivot->SetLocalRotation(Euler({0, 0, Angle()}));
}

bool RollerEnlarger::SwingTowards(float end) {
    MoveTo(MoveTowards(_animationTime, end, animationSpeed * Time::Delta()));
    // The exact comparison relies on `MoveTowards` landing on `end` itself.
    return _animationTime == end;
}

}  // namespace Brackwater
