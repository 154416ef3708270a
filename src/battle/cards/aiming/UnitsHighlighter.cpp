/*
 * Tracks the units of one side inside a trigger sphere and chooses which are highlighted.
 * UnitTrigger turns collider events into unit events, which the highlighter listens to while
 * enabled. One list holds the units inside, the other those chosen from them. Without a limit a
 * unit is chosen on entering; with one, Update ranks them again by distance.
 */
#include "battle/cards/aiming/UnitsHighlighter.h"

#include "battle/units/Unit.h"
#include "engine/physics/Collider.h"

namespace Brackwater {
namespace {

bool Contains(const std::vector<Ref<Unit>>& units, const Unit& unit) {
    return std::find(units.begin(), units.end(), &unit) != units.end();
}

Targets Living(const std::vector<Ref<Unit>>& units) {
    // Null entries are dropped from a copy, so callers can use each result without a check.
    Targets living(units.begin(), units.end());
    std::erase(living, nullptr);
    return living;
}

}  // namespace

void UnitTrigger::OnCreate() {
    // Multipliers scale this stored radius, so they do not build up: with a base of 2, setting 1.5
    // twice gives 3, not 4.5.
    _baseRadius = Radius();
    Sphere().OnTriggerEnter.Add(this, [this](Collider& other) {
        if (Unit* unit = other.GetComponent<Unit>()) OnUnitEnter(*unit);
    });
    Sphere().OnTriggerExit.Add(this, [this](Collider& other) {
        if (Unit* unit = other.GetComponent<Unit>()) OnUnitExit(*unit);
    });
}

SphereCollider& UnitTrigger::Sphere() const {
    return *Ref<SphereCollider>(GetComponent<SphereCollider>());
}

bool UnitTrigger::Active() const {
    return Sphere().IsEnabled();
}

void UnitTrigger::SetActive(bool isActive) {
    Sphere().SetEnabled(isActive);
}

float UnitTrigger::Radius() const {
    return Sphere().radius;
}

void UnitTrigger::SetRadius(float radius) {
    Sphere().radius = radius;
}

Targets UnitsHighlighter::HighlightedUnits() const {
    return Living(_highlightedUnits);
}

void UnitsHighlighter::Clear() {
    for (Unit* unit : Living(_targetUnits)) {
        unit->HighlightOff();
        unit->OnDeath.Remove(this);
    }
    _targetUnits.clear();
    _highlightedUnits.clear();
}

void UnitsHighlighter::OnEnable() {
    unitTrigger->OnUnitEnter.Add(this, &UnitsHighlighter::UnitEnter);
    unitTrigger->OnUnitExit.Add(this, &UnitsHighlighter::UnitExit);
    Clear();
}

void UnitsHighlighter::OnDisable() {
    unitTrigger->OnUnitEnter.Remove(this);
    unitTrigger->OnUnitExit.Remove(this);
    Clear();
}

void UnitsHighlighter::Update() {
    if (!IsMaxHighlightedUnitsRestricted()) return;

    Targets nearestFirst = Living(_targetUnits);
    // A stable sort leaves units at equal distance in order of entry, so ties do not swap from
    // frame to frame.
    std::ranges::stable_sort(nearestFirst, {},
                             [this](Unit* unit) { return SqrDistance(unit->Position(), Position()); });
    for (int i = 0; i < std::ssize(nearestFirst); ++i) {
        if (i < maxHighlightedUnits) {
            Light(*nearestFirst[i]);
        } else {
            Unlight(*nearestFirst[i]);
        }
    }
}

void UnitsHighlighter::UnitEnter(Unit& unit) {
    if (unit.GetOwner() != unitsToHighlight || Contains(_targetUnits, unit)) return;
    _targetUnits.emplace_back(&unit);
    unit.OnDeath.Add(this, &UnitsHighlighter::UnitDeathHandler);
    // Under a limit the unit waits for Update, which knows whether it is near enough.
    if (!IsMaxHighlightedUnitsRestricted()) Light(unit);
}

void UnitsHighlighter::UnitExit(Unit& unit) {
    // Units of the other side, or already removed, were not in the list and need no undoing.
    if (std::erase(_targetUnits, &unit) == 0) return;
    unit.OnDeath.Remove(this);
    Unlight(unit);
}

void UnitsHighlighter::UnitDeathHandler(IDamageable& dead) {
    // The cast holds because this handler is added only to the OnDeath of a Unit.
    UnitExit(static_cast<Unit&>(dead));
}

void UnitsHighlighter::Light(Unit& unit) {
    if (lightsUnits) unit.HighlightOn();
    if (!Contains(_highlightedUnits, unit)) _highlightedUnits.emplace_back(&unit);
}

void UnitsHighlighter::Unlight(Unit& unit) {
    // Only a unit that was in the list is switched off, so repeated calls from Update do nothing.
    if (std::erase(_highlightedUnits, &unit) > 0) unit.HighlightOff();
}

}  // namespace Brackwater
