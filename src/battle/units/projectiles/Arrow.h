#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace Brackwater {

/// One arrow of the arrows card. Until it lands it hurts every unit that it touches, except the player's.
class Arrow : public Component {
public:
    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }
    void Launch(Vec3 targetPosition);

    void OnCreate() override;

    DESCRIBE(Arrow, Component, FIELDS(speed, boxCollider, _damage))

private:
    void TouchHandler(Collider& other);

    float speed = 10;
    Ref<BoxCollider> boxCollider;
    float _damage = 1;
};

}  // namespace Brackwater
