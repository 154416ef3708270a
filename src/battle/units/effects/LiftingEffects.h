#pragma once

#include "battle/units/effects/UnitEffect.h"

namespace Brackwater {

/// Heights are the world's; durations are seconds.
struct SaucerFlight {
    float startHeight;
    float finishHeight;
    float movementDuration;
    float unitScaleFactor;
    float liftingDuration;
    float liftingDistance;
};

struct BubbleFlight {
    Vec3 offset{0};  // of the bubble on the unit
    Vec3 scale{1};
    float liftingDistance;
    float liftingDuration;
};

/// A saucer comes down, beams the unit up and leaves, also when the unit has died meanwhile.
void AbductBySaucer(Unit& unit, const Object* saucerPrefab, const SaucerFlight& flight);

/// A bubble swells round the unit and floats off with it.
void CarryOffInBubble(Unit& unit, const Object* bubblePrefab, const BubbleFlight& flight);

class UfoEffect : public UnitEffect {
public:
    UfoEffect(const Object* visualPrefab, const SaucerFlight& flight)
        : UnitEffect(UnitEffectKind::UFO, 0, visualPrefab), _flight(flight) {}

    void InitializeOnUnit(Unit& unit, bool) override { AbductBySaucer(unit, VisualPrefab(), _flight); }

private:
    SaucerFlight _flight;
};

class BubbleEffect : public UnitEffect {
public:
    BubbleEffect(const Object* visualPrefab, const BubbleFlight& flight)
        : UnitEffect(UnitEffectKind::Bubble, 0, visualPrefab), _flight(flight) {}

    void InitializeOnUnit(Unit& unit, bool) override;

private:
    BubbleFlight _flight;
};

}  // namespace Brackwater
