/*
 * Works out a unit's health, damage, speed and size as levels, upgrades, buffs and effects change
 * them. Health, damage and speed exist twice: live in the unit's components, and as a base in
 * `_base`. The Multiply and Divide methods leave the base alone, while the Reset methods start
 * from it and put back the factors that still apply. A lasting change must therefore reach the
 * base too, or a reset can undo it.
 */
#include "battle/units/Unit.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/buffs/UnitBuff.h"
#include "battle/units/combat/Health.h"
#include "battle/units/combat/UnitDamage.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/spawning/NewEntityCheck.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/navigation/NavAgent.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"

namespace Brackwater {
namespace {

constexpr float MinScale = 0.5f;

/// What growing divides the agent's radius by, and shrinking multiplies it by, whatever the change of scale.
constexpr float AgentRadiusStep = 2;

// The product starts at 1, so a unit with no elemental buff is left unchanged; factors of 1.5 and
// 2 give 3. Other kinds of buff fail the cast and are passed over.
float ElementalFactor(const Unit& unit, float (UnitElementalBuff::*factor)() const) {
    float product = 1;
    for (const UnitBuff* buff : unit.CurrentBuffs()) {
        if (const auto* elemental = dynamic_cast<const UnitElementalBuff*>(buff)) product *= (elemental->*factor)();
    }
    return product;
}

}  // namespace

// Health

float Unit::MaxHP() const {
    return UnitHealth().MaxHealth();
}

float Unit::CurrentHP() const {
    return UnitHealth().CurrentHealth();
}

// Scales the current health and makes the result the new maximum as well: a living unit with 60 of
// 100, doubled, ends at 120 of 120.
void Unit::MultiplyHealth(float factor) {
    SetFullHealth(HealthToScale() * factor);
}

void Unit::DivideHealth(float factor) {
    SetFullHealth(HealthToScale() / factor);
}

void Unit::ResetHealth() {
    const float base = _base.health * UnitEffects::FactorsOn(*this).health;
    // Taking the smaller value lets a reset cut surplus health without healing a wound. With a
    // base of 100 and no effects, 150 comes down to 100 and 40 stays 40, before the elemental
    // factor is applied.
    SetFullHealth(std::min(base, HealthToScale()) * ElementalFactor(*this, &UnitElementalBuff::HealthFactor));
}

// Buffs and effects also end on the dead, who must keep a maximum to be revived with.
float Unit::HealthToScale() const {
    return health->IsDead() ? MaxHP() : CurrentHP();
}

void Unit::SetFullHealth(float value) {
    health->SetHealth(value, health->IsDead() ? 0 : value);
}

void Unit::AddHealth(float amount) {
    health->SetMaxHealth(MaxHP() + amount);
    health->SetCurrentHealth(CurrentHP() + amount);
    _base.health += amount;
}

void Unit::ApplyReducedEnemyHealth() {
    const auto& reduction = Remote().ReducedUnitHealth;
    // The factor must be above zero because it becomes a divisor. The limit below is inclusive:
    // with EnabledUntilLevel at 5, level index 5 is still reduced and 6 is not.
    if (owner != Owner::Enemy || !reduction.IsEnabled || !(reduction.HealthFactor > 0)) return;
    if (reduction.EnabledUntilLevel >= Saved().displayLevelIndex) DivideHealth(reduction.HealthFactor);
}

// Damage

float Unit::Damage() const {
    return (damage ? damage.Get() : GetComponent<UnitDamage>())->Damage();
}

void Unit::MultiplyDamage(float factor) {
    damage->SetDamage(Damage() * factor);
}

void Unit::DivideDamage(float factor) {
    damage->SetDamage(Damage() / factor);
}

void Unit::AddDamage(float amount) {
    damage->SetDamage(Damage() + amount);
    _base.damage += amount;
}

// Unlike health, damage is rebuilt from the base whatever it is now: a base of 10 with an effect
// of 0.5 and a buff of 3 gives 15.
void Unit::ResetDamage() {
    const float base = _base.damage * UnitEffects::FactorsOn(*this).damage;
    damage->SetDamage(base * ElementalFactor(*this, &UnitElementalBuff::DamageFactor));
}

// Speed

void Unit::MultiplySpeed(float factor) {
    if (!_agent) return;
    _agent->speed *= factor;
    _agent->angularSpeed *= factor;
    _agent->acceleration *= factor;
}

void Unit::DivideSpeed(float factor) {
    if (!_agent) return;
    _agent->speed /= factor;
    _agent->angularSpeed /= factor;
    _agent->acceleration /= factor;
}

void Unit::ResetSpeed() {
    if (!_agent) return;
    // The base values go back first, since MultiplySpeed scales what the agent holds and the
    // factors would otherwise pile up with every reset.
    _agent->speed = _base.speed;
    _agent->angularSpeed = _base.angularSpeed;
    _agent->acceleration = _base.acceleration;
    MultiplySpeed(UnitEffects::FactorsOn(*this).speed * ElementalFactor(*this, &UnitElementalBuff::SpeedFactor));
}

float Unit::CurrentAttackSpeed() const {
    return _unitAnimator ? _unitAnimator->CurrentAttackSpeed() : 1;
}

void Unit::SetAttackSpeed(float speed) {
    if (_unitAnimator) _unitAnimator->SetAttackSpeed(speed);
}

void Unit::ResetAttackSpeed() {
    if (_unitAnimator) _unitAnimator->ResetAttackSpeed();
    MultiplyAttackSpeed(UnitEffects::FactorsOn(*this).attackSpeed);
}

// Levels and upgrades

void Unit::UseLevelMultiply(float unitLevel) {
    MultiplyHealth(unitLevel);
    MultiplyDamage(unitLevel);
}

void Unit::UpdateBaseStats() {
    // The base leaves the running effects out, and every reset puts them back: they are divided out when they end.
    const StatFactors effects = UnitEffects::FactorsOn(*this);
    // Members not named here return to their defaults, so a unit without an agent keeps no old
    // base speed.
    _base = {.damage = Damage() / effects.damage, .health = CurrentHP() / effects.health};
    if (!_agent) return;
    _base.speed = _agent->speed / effects.speed;
    _base.angularSpeed = _agent->angularSpeed / effects.speed;
    _base.acceleration = _agent->acceleration / effects.speed;
}

void Unit::ApplyUpgrades() {
    if (owner != Owner::Player) return;
    const PowerUpgradeStruct upgrade = GameSettings::Instance()->upgradeData->PowerAt(Saved().upgradePowerLevel);
    AddHealth(upgrade.healthBonusValue);
    AddDamage(upgrade.damageBonusValue);
    EquipArmor(upgrade.armorIndex);
    // Comes last, to record the base with the bonuses in. It replaces what AddHealth and AddDamage
    // have just added there, so nothing counts twice.
    UpdateBaseStats();
}

void Unit::AddPlayerUpgrade(float healthDelta, float damageDelta, int armorIndex) {
    if (owner != Owner::Player) return;
    AddHealth(healthDelta);
    AddDamage(damageDelta);
    EquipArmor(armorIndex);
    OnBuffAdded();
    Victory();
}

// Size

float Unit::MultiplyScale(float factor) {
    const float before = GetObject().LocalScale().x;
    // The upper bound is kept from falling below the lower, as std::clamp requires. From scale 1,
    // a factor of 3 under a maximum of 2 gives 2, and the growth returned is 2, not 3.
    const float after = std::clamp(before * factor, MinScale, std::max(_maxScale, MinScale));
    SetScaleSparingSquad(Vec3(after));
    if (_agent) _agent->radius /= AgentRadiusStep;
    return after / before;
}

void Unit::DivideScale(float factor) {
    SetScaleSparingSquad(GetObject().LocalScale() / factor);
    if (_agent) _agent->radius *= AgentRadiusStep;
}

void Unit::SetScaleSparingSquad(Vec3 scale) {
    UnitsSquad::SetAsideDuring(*this, [&] { GetObject().SetLocalScale(scale); });
}

// A shrunken unit is refused, as Shrink refuses a giant. The base is multiplied along with the
// live health and damage, so the change outlasts a reset.
void Unit::TurnToGiant(float healthFactor, float damageFactor, float scaleFactor) {
    if (_isShrinked) return;
    MultiplyHealth(healthFactor);
    _base.health *= healthFactor;
    MultiplyDamage(damageFactor);
    _base.damage *= damageFactor;
    MultiplyScale(scaleFactor);
    _isTurnedToGiant = true;
    OnBuffAdded();
    RewardFirstSizeChange("giant_");
}

void Unit::Shrink(float healthFactor, float damageFactor, float scaleFactor) {
    if (_isTurnedToGiant) return;
    DivideHealth(healthFactor);
    _base.health /= healthFactor;
    DivideDamage(damageFactor);
    _base.damage /= damageFactor;
    DivideScale(scaleFactor);
    _isShrinked = true;
    OnBuffAdded();
    RewardFirstSizeChange("shrinked_");
}

void Unit::RewardFirstSizeChange(std::string_view keyPrefix) {
    const bool wasSeen = EntitiesRegistry::SaveUsedKey(fmt::format("{}{}", keyPrefix, EnumName(unitKind)));
    if (!wasSeen) RewardDiscovery("flyingLabels_unit_giantNew", Position());
}

}  // namespace Brackwater
