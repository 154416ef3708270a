#pragma once

#include <vector>

#include "battle/cards/Card.h"
#include "game/catalogue/Owner.h"

namespace Engine {
class SphereCollider;
}

namespace Brackwater {

class IDamageable;

/// The sphere that follows the aim, and reports the units that enter and leave it.
class UnitTrigger : public Component {
public:
    Event<Unit&> OnUnitEnter;
    Event<Unit&> OnUnitExit;

    bool Active() const;
    void SetActive(bool isActive);
    float Radius() const;
    void SetRadius(float radius);
    void SetRadiusMultiplier(float multiplier) { SetRadius(_baseRadius * multiplier); }
    void ResetRadius() { SetRadius(_baseRadius); }

    void OnCreate() override;

    DESCRIBE(UnitTrigger, Component, PROPERTIES(Active, Radius))

private:
    SphereCollider& Sphere() const;

    float _baseRadius = 0;
};

/// Lights up the units of one side that the aimed card would act on: all inside the trigger, or the few that are
/// closest to this object.
class UnitsHighlighter : public Component {
public:
    Ref<UnitTrigger> unitTrigger;
    int maxHighlightedUnits = -1;  // 0 or less for all
    Owner unitsToHighlight = Owner::Player;
    bool lightsUnits = true;  // off: the units are taken all the same, but not lit

    /// In the order in which they were lit.
    Targets HighlightedUnits() const;
    bool IsMaxHighlightedUnitsRestricted() const { return maxHighlightedUnits > 0; }
    void Clear();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    DESCRIBE(UnitsHighlighter, Component, FIELDS(unitTrigger, maxHighlightedUnits, unitsToHighlight, lightsUnits),
             PROPERTIES(HighlightedUnits))

private:
    void UnitEnter(Unit& unit);
    void UnitExit(Unit& unit);
    void UnitDeathHandler(IDamageable& dead);
    void Light(Unit& unit);
    void Unlight(Unit& unit);

    std::vector<Ref<Unit>> _targetUnits;  // all of the side that are inside
    std::vector<Ref<Unit>> _highlightedUnits;
};

}  // namespace Brackwater
