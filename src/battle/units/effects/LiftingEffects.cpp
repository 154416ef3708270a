/*
 * Carries a unit off, by a saucer that visits it or a bubble that grows on it. Both turn the
 * unit's collider off at once and lift it later, from a tween callback. The effects override
 * InitializeOnUnit, so the base class neither creates a visual nor calls Apply for them.
 */
#include "battle/units/effects/LiftingEffects.h"

#include "battle/units/Unit.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Brackwater {
namespace {

constexpr float BubbleStartScale = 0.125f;
constexpr float BubbleSwellSeconds = 0.5f;

/// Without a template the unit is carried off all the same, by nothing visible.
Object& CreateCarrier(const Object* prefab, Object* parent) {
    return prefab ? Instantiate(*prefab, parent) : Object::Create("Carrier", parent);
}

/// A squad rides on its leader, and must not be beamed up with it.
void HandOverSquad(Unit& unit) {
    UnitsSquad* squad = unit.GetUnitsSquad();
    // A leader without followers keeps its squad, as nobody could take over.
    if (!squad || !unit.IsLeader() || squad->SquadSize() <= 1) return;
    // Removal comes first, so that the new leader is drawn from those who stay behind.
    squad->RemoveUnit(unit);
    squad->AssignSquadLeader(*squad->Units()[Random::Range(0, squad->SquadSize())]);
}

void BeamUp(Unit& unit, const SaucerFlight& flight) {
    // The unit can die while the saucer is still on its way down.
    if (unit.IsDead()) return;
    HandOverSquad(unit);
    Object& body = unit.GetObject();
    // The factor applies to the present scale: at 0.25, a unit of scale 2 shrinks to 0.5 while it
    // rises.
    Tween::Scale(&unit, body, body.LocalScale() * flight.unitScaleFactor, flight.liftingDuration).SetEase(Ease::InSine);
    unit.PerformLifting(flight.liftingDistance, flight.liftingDuration);
}

}  // namespace

void AbductBySaucer(Unit& unit, const Object* saucerPrefab, const SaucerFlight& flight) {
    unit.SetColliderEnabled(false);
    const Vec3 start = Flat(unit.Position()) + Axis::Up * flight.startHeight;
    const Vec3 finish = Flat(unit.Position()) + Axis::Up * flight.finishHeight;
    // The saucer is placed beside the unit, not under it, so it neither shrinks nor rises with the
    // unit.
    Object& saucer = CreateCarrier(saucerPrefab, unit.GetObject().Parent());
    saucer.SetPosition(start);

    // With a movement of 0.7 s and a lifting of 0.9 s, the visit takes 0.7 + 0.9 + 0.7 = 2.3 s.
    Tween::Sequence(&saucer)
        .Append(Tween::Move(&saucer, saucer, finish, flight.movementDuration).SetEase(Ease::OutSine))
        .AppendCallback({&unit, [&unit, flight] { BeamUp(unit, flight); }})
        .AppendInterval(flight.liftingDuration)
        .Append(Tween::Move(&saucer, saucer, start, flight.movementDuration).SetEase(Ease::InSine))
        .OnComplete([&saucer] { saucer.Destroy(); });
}

void CarryOffInBubble(Unit& unit, const Object* bubblePrefab, const BubbleFlight& flight) {
    unit.SetColliderEnabled(false);
    Object& bubble = CreateCarrier(bubblePrefab, &unit.GetObject());
    bubble.SetLocalPosition(flight.offset);
    bubble.SetLocalScale(BubbleStartScale);
    // Lifting waits for the full size, so it begins half a second after the bubble appears.
    Tween::Scale(&unit, bubble, flight.scale, BubbleSwellSeconds).SetEase(Ease::OutBounce).OnComplete([&unit, flight] {
        unit.PerformLifting(flight.liftingDistance, flight.liftingDuration);
    });
}

void BubbleEffect::InitializeOnUnit(Unit& unit, bool) {
    Log::Info("BubbleEffect");
    CarryOffInBubble(unit, VisualPrefab(), _flight);
}

}  // namespace Brackwater
