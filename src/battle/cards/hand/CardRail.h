#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// One slot of the hand: an arm that turns about the middle of the fan, with the card at its tip.
class CardRail : public Component {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Ref<Object> cardPoint;

    Vec3 CardPosition() const { return cardPoint->LocalPosition(); }
    Vec3 CardWorldPosition() const { return cardPoint->Position(); }

    Quat Rotate(float angle, float duration);
    void MoveX(float x, float duration);

    /// Where these points would be in the world with the rail at that angle and place.
    Pose CalculateCardPoint(float angle, float x) const { return Calculate(*cardPoint, angle, x); }
    Vec3 CalculateBottomLeftPoint(float angle, float x) const {
        return Calculate(*_bottomLeftPoint, angle, x).position;
    }

    /// The corner of the card, in the rail's own space.
    Vec3 LocalBottomLeftPoint() const { return _bottomLeftPoint->LocalPosition(); }

    DESCRIBE(CardRail, Component, FIELDS(cardPoint, _bottomLeftPoint))

private:
    Pose Calculate(const Object& point, float angle, float x) const;

    Ref<Object> _bottomLeftPoint;
    TweenSlot _tweenRotation;
    TweenSlot _tweenMovement;
};

}  // namespace Brackwater
