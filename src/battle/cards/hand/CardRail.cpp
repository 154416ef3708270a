/*
 * Turns and slides a hand slot by tweens, and works out where its points would be in a given pose
 * without moving it.
 */
#include "battle/cards/hand/CardRail.h"

namespace Brackwater {

Quat CardRail::Rotate(float angle, float duration) {
    // The caller gets the rotation at the end of the tween, not the present one.
    const Quat rotation = Euler({0, 0, angle});
    _tweenRotation = Tween::LocalRotate(this, GetObject(), rotation, duration);
    return rotation;
}

void CardRail::MoveX(float x, float duration) {
    _tweenMovement = Tween::LocalMoveX(this, GetObject(), x, duration);
}

CardRail::Pose CardRail::Calculate(const Object& point, float angle, float x) const {
    const Object& parent = *GetObject().Parent();
    const Quat turn = Euler({0, 0, angle});
    // The point is turned first, then shifted: at angle 0 and x 5, a local (0, 10, 0) becomes (5,
    // 10, 0) in the parent's space.
    return {parent.ToWorld(Vec3(x, 0, 0) + turn * point.LocalPosition()),
            parent.Rotation() * turn * point.LocalRotation()};
}

}  // namespace Brackwater
