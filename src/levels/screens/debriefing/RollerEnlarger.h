#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/ui/UILabel.h"
#include "framework/tasks/RookTaskManager.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// A needle that swings to and fro over a scale of multipliers.
class RollerEnlarger : public UIElement {
public:
    struct FactorItem {
        float length = 0;  // degrees
        float coef = 1;

        DESCRIBE(FactorItem, void, FIELDS(length, coef))
    };

    float lowerAngle = -40;
    float upperAngle = 40;
    Ref<Object> pivot;
    Curve curve;
    float animationSpeed = 4;  // sweeps a second
    Ref<UILabel> lblValue;
    std::vector<FactorItem> factors;  // end to end from the lower angle

    bool IsAnimate() const { return _swing != nullptr; }

    /// A stopped needle stays where it is.
    void Animate(bool isSwinging);

    /// Puts the needle in the middle of its sweep.
    void Reset();

    /// The multiplier under the needle; 1 where there is none.
    float GetFactor() const;
    /// The largest that `GetFactor` can give.
    float LargestFactor() const;
    void SetValue(std::string text) { lblValue->SetText(std::move(text)); }

    DESCRIBE(RollerEnlarger, UIElement, FIELDS(lowerAngle, upperAngle, pivot, curve, animationSpeed, lblValue, factors),
             PROPERTIES(IsAnimate, GetFactor))

private:
    float Angle() const;
    void MoveTo(float time);

    /// One frame of a sweep; true when it has arrived.
    bool SwingTowards(float end);

    float _animationTime = 0;
    std::shared_ptr<RookTaskManager> _swing;
};

}  // namespace Brackwater
