/*
 * Turns a drop into shots at its point, without looking at the units there. The volley queues its
 * arrows as delayed calls, the fireball is thrown at once, and both give up when `HasTemplate`
 * refuses the prefab.
 */
#include "battle/cards/scripted/ShootingCards.h"

#include "battle/cards/use/Battlefield.h"
#include "battle/units/projectiles/Arrow.h"
#include "battle/units/projectiles/Fireball.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "framework/delayed/RookDelayed.h"

namespace Brackwater {
namespace {

/// Where the first stage's arrows rise from, below the view.
constexpr Vec3 VolleyOrigin{0};

void ShootArrow(Ref<Arrow> prefab, Vec3 from, Vec3 center, float radius, float damage) {
    const Vec2 scatter = Random::InsideUnitCircle() * radius;
    Arrow& arrow = Instantiate(*prefab, from, NoRotation, &Battlefield::Level());
    arrow.SetDamage(damage);
    // The circle's y becomes z, so arrows scatter in x and z and keep the height of `center`.
    arrow.Launch(center + Vec3(scatter.x, 0, scatter.y));
}

}  // namespace

void ArrowsCard::Play(const Drop& drop) {
    if (!HasTemplate(*this, _arrowPrefab)) return;
    const Vec3 from = Battlefield::InCurrentStage(VolleyOrigin);
    for (int i = 0; i < _amount; ++i) {
        // The first arrow has no delay: five at 0.2 apart come at 0, 0.2, 0.4, 0.6 and 0.8.
        const float delay = float(i) * _shotInterval;
        RookDelayed::Call(&Battlefield::Level(), delay, ShootArrow, _arrowPrefab, from, drop.point, _radius, _damage);
    }
}

void FireballCard::Play(const Drop& drop) {
    if (!HasTemplate(*this, _fireballPrefab)) return;
    Battlefield::Throw(*_fireballPrefab, Battlefield::ThrowingPoint(), drop.point, _damage, _explosionRadius);
}

}  // namespace Brackwater
