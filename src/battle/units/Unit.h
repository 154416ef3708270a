#pragma once

#include "battle/units/IAttacker.h"
#include "battle/units/IDamageable.h"
#include "battle/units/equipment/UnitItem.h"
#include "engine/core/EventList.h"
#include "engine/tween/Tween.h"
#include "game/catalogue/UnitKind.h"

namespace Engine {
class Animator;
class NavAgent;
class ParticleSystem;
enum class Avoidance;
}  // namespace Engine

namespace Brackwater {

class Health;
class UnitAnimator;
class UnitAttack;
class UnitBrain;
class UnitBuff;
class UnitCell;
class UnitDamage;
class UnitDeath;
class UnitDebuff;
class UnitEffects;
class UnitsSquad;
struct ArmorData;
struct MeleeWeaponData;
struct RangedWeaponData;
struct ShotSettings;

/// The fighter: the one component through which cards, effects, squads and the registry change a soldier, a creature,
/// a war machine or a wall. It drives its siblings. `Health`, `UnitDamage` and `UnitDeath` are always there; what needs
/// another sibling or a holder that the template lacks is skipped.
///
/// Its operations are defined in Unit.cpp, UnitStats.cpp, equipment/UnitEquipment.cpp and buffs/UnitBuffLists.cpp.
class Unit : public Component, public IDamageable, public IAttacker {
public:
    Event<> OnOwnerChanged;
    Event<> OnBuffAdded;
    Event<> OnDamageTaken;  // also for damage that health ignored
    EventList OnWeaponEquipped;

    // Identity

    EntityData* GetEntityData() const override { return _entityData; }
    Owner GetOwner() const override { return owner; }
    void SetOwner(Owner newOwner);  // for `UnitsSystem::ChangeUnitOwner`, which also moves it between the lists
    UnitType GetUnitType() const override { return _unitType; }
    UnitKind GetUnitKind() const { return unitKind; }
    void SetUnitKind(UnitKind kind) { unitKind = kind; }
    int UnitID() const { return GetObject().Id(); }
    int CurrentLevel() const { return level; }
    bool IsFlying() const { return _isFLying; }
    bool IsStationary() const { return _isStationary; }
    bool IsBoss() const { return _isBoss; }
    float AdditionalUnitRadius() const override { return _additionalUnitRadius; }
    Component& AsComponent() override { return *this; }

    // Siblings

    Health& UnitHealth() const;
    UnitBrain* GetUnitBrain() const { return _unitBrain; }
    UnitAttack* GetUnitAttack() const { return _unitAttack; }
    UnitAnimator* GetUnitAnimator() const { return _unitAnimator; }
    Animator* GetAnimator() const;
    UnitEffects* Effects() const { return _effects; }

    // Statistics. Multiplying and dividing change the present values; resetting returns to the base values, times the
    // factors of the elemental buffs and the running effects.

    float MaxHP() const override;
    float CurrentHP() const override;
    float Damage() const;
    float CurrentAttackSpeed() const;
    float MeleeAttackRange() const { return meleeAttackRange; }
    float BowAttackRange() const { return bowAttackRange; }

    /// The maximum becomes the new current health, so wounds are forgotten.
    void MultiplyHealth(float factor);
    void DivideHealth(float factor);
    void AddHealth(float amount);
    void ResetHealth();
    void MultiplyDamage(float factor);
    void DivideDamage(float factor);
    void AddDamage(float amount);
    void ResetDamage();
    void MultiplySpeed(float factor);
    void DivideSpeed(float factor);
    void ResetSpeed();

    /// The base speed alone, which takes effect at the next `ResetSpeed`.
    float GetMoveSpeed() const { return _base.speed; }
    void SetMoveSpeed(float speed) { _base.speed = speed; }
    void MultiplyAttackSpeed(float factor) { SetAttackSpeed(CurrentAttackSpeed() * factor); }
    void DivideAttackSpeed(float factor) { SetAttackSpeed(CurrentAttackSpeed() / factor); }
    void SetAttackSpeed(float speed);
    void ResetAttackSpeed();
    void SetMeleeAttackRange(float range) { meleeAttackRange = range; }
    void MultiplyMeleeAttackRange(float factor) { meleeAttackRange *= factor; }
    void DivideMeleeAttackRange(float factor) { meleeAttackRange /= factor; }
    void MultiplyBowAttackRange(float factor) { bowAttackRange *= factor; }
    void DivideBowAttackRange(float factor) { bowAttackRange /= factor; }
    void UseLevelMultiply(float unitLevel);
    void UpdateBaseStats();

    /// The saved power upgrade for a new unit, and one more step of it for a unit on the field. Player units only.
    void ApplyUpgrades();
    void AddPlayerUpgrade(float healthDelta, float damageDelta, int armorIndex);

    // Size

    /// The scale is held between 0.5 and the unit's maximum. Returns the factor that was really applied.
    float MultiplyScale(float factor);
    void DivideScale(float factor);
    void TurnToGiant(float healthFactor, float damageFactor, float scaleFactor);
    void Shrink(float healthFactor, float damageFactor, float scaleFactor);
    bool IsTurnedToGiant() const { return _isTurnedToGiant; }
    bool IsShrinked() const { return _isShrinked; }

    // Life

    void TakeDamage(float amount, const Component* sender = nullptr) override;

    /// Does not raise `OnDamageTaken`.
    void TakeDamagePercentOfMax(float fraction);
    bool IsDead() const;

    /// Runs the death and destroys the object, even of a unit that would stay as a body.
    void Kill(bool showVFX, const ParticleSystem* customVFX = nullptr);

    /// Raises `OnDeath` and nothing else.
    void FakeDeath() { OnDeath(*this); }

    /// False for a unit that leaves no body.
    bool Revive();

    /// Switches the collider by which cards, traps and blasts find the unit, and the obstacle that a wall is.
    void SetColliderEnabled(bool isEnabled);

    /// Raises the unit out of the battle, calls back, and removes it without a death effect.
    void PerformLifting(float distance, float duration, Action callback = {});

    // Fighting

    void EnableAggro();
    void DisableAggro();
    bool IsAggressive() const;
    void SetAttackTarget(IDamageable& target);
    void Attack(IDamageable& target);

    /// A melee area hit, with no range test.
    void SilentAttack(Unit& target);
    Unit* GetNearestUnit(Owner side) const;
    bool IsFacingTargets() const;
    Object* OverrideFacingObject() const;

    // Squad and movement. A callback runs once, on arrival.

    UnitsSquad* GetUnitsSquad() const { return _unitsSquad; }
    UnitCell* GetUnitCell() const { return _unitCell; }
    bool IsLeader() const { return _isLeader; }
    Vec3 LocalPositionInSquad() const { return _localPositionInSquad; }
    void SetLocalPositionInSquad(Vec3 offset) { _localPositionInSquad = offset; }
    void Move(Vec3 point, Action callback = {});
    void MoveUsingSquadOffset(Vec3 point, Action callback = {});
    void SquadFollow();

    /// The arrival callback of a move that is ordered and has not begun. Setting adds to it.
    Action MovingCallback() const;
    void SetMovingCallback(Action callback);
    Avoidance ObstacleAvoidanceType() const;
    void SetObstacleAvoidanceType(Avoidance avoidance);

    // Buffs and debuffs. Adding one replaces an active one of the same class.

    void AddBuff(UnitBuff& buff);
    void RemoveBuff(UnitBuff& buff);
    void AddDebuff(UnitDebuff& debuff);
    void RemoveDebuff(UnitDebuff& debuff);
    void RemoveWeaponBuffs();
    const std::vector<Ref<UnitBuff>>& CurrentBuffs() const { return _currentBuffs; }
    const std::vector<Ref<UnitDebuff>>& CurrentDebuffs() const { return _currentDebuffs; }

    // Equipment. `Add...` takes the next tier of the item settings and counts it; `Equip...` only shows an item.

    void EquipItem(const MeleeWeaponData& data);
    void EquipItem(const RangedWeaponData& data);
    void EquipItem(const ArmorData& data);
    void EquipMeleeWeapon(const UnitItem* prefab);
    void AddMeleeWeapon();

    /// Nothing while a ranged weapon of the same type is held.
    void AddBow(const UnitItem* prefab, const ShotSettings& shot);
    void EquipHelm(const UnitItem* prefab);
    void AddHelm();

    /// A shield is not shown beside a ranged weapon, but is still counted.
    void EquipShield(const UnitItem* prefab);
    void AddShield();

    /// Shows that level of a soldier's body armour; -1 for none.
    void EquipArmor(int armorIndex);
    void RemoveSword();
    void RemoveBow();
    void RemoveShield();
    void RemoveHelm();
    void CopyWeapons(const Unit& other);
    void CopyArmor(const Unit& other);

    /// Completes a unit that was made as a copy of `other`, whose items and buffs it therefore already carries.
    void CopyEquipState(const Unit& other);

    int SwordsAmount() const { return _swordsAmount; }
    int ShieldsAmount() const { return _shieldsAmount; }
    int HelmAmount() const { return _helmAmount; }
    bool IsBowEquipped() const { return _isBowEquipped; }
    bool IsHelmEquipped() const { return _isHelmEquipped; }
    UnitItem* LastEquippedWeapon() const { return _lastEquippedWeapon; }
    UnitItemType EquippedWeaponType() const { return _equippedWeaponType; }
    int WeaponTier() const { return _weaponTier; }
    void SetWeaponTier(int tier) { _weaponTier = tier; }
    int ArmorTier() const { return _armorTier; }
    void SetArmorTier(int tier) { _armorTier = tier; }
    Object* SwordTransform() const { return swordTransform; }

    // Look

    void ShowBuff() { OnBuffAdded(); }
    void Victory();
    void HighlightOn();
    void HighlightOff();
    void EquipVisualEffect(Object& effect);

    /// These only forget the effects; the objects stay where they are.
    void UnequipVisualEffect(Object& effect);
    void ClearVisualEffects() { _effectsObjects.clear(); }

    void OnCreate() override;
    void OnDestroy() override;

    DESCRIBE(Unit, Component,
             FIELDS(OnWeaponEquipped, _entityData, health, damage, _effects, swordTransform, bowTransform,
                    shieldTransform, helmTransform, _weaponTier, _armorTier, _isFLying, _additionalUnitRadius, level,
                    _unitType, unitKind, owner, _isStationary, _isBoss, meleeAttackRange, bowAttackRange, _maxScale),
             PROPERTIES(CurrentHP, MaxHP, Damage, CurrentAttackSpeed, IsDead, IsLeader, IsAggressive, Position,
                        SwordsAmount, ShieldsAmount, HelmAmount, IsBowEquipped, IsHelmEquipped, EquippedWeaponType,
                        IsTurnedToGiant, IsShrinked, _unitsSquad, _currentBuffs, _currentDebuffs))

private:
    friend class UnitsSquad;

    struct BaseStats {
        float damage = 0;
        float health = 0;
        float speed = 0;
        float angularSpeed = 0;
        float acceleration = 0;
    };

    void FindSiblings();
    void FindStartingWeapons();
    void ApplyReducedEnemyHealth();
    void DeathHandler();

    float HealthToScale() const;
    void SetFullHealth(float value);
    void SetScaleSparingSquad(Vec3 scale);
    void RewardFirstSizeChange(std::string_view keyPrefix);

    void EquipRangedWeapon(const UnitItem& prefab, const ShotSettings& shot);
    void CountSword();
    void ReapplyCopiedBuffs();

    // What the units read of each other in every frame comes first, so that it takes few of the processor's cache
    // lines.
    Ref<EntityData> _entityData;
    Ref<Health> health;
    Ref<UnitDamage> damage;
    Ref<UnitEffects> _effects;
    int _weaponTier = -1;
    int _armorTier = -1;
    bool _isFLying = false;
    float _additionalUnitRadius = 0;
    int level = 0;
    UnitType _unitType = UnitType::Default;
    UnitKind unitKind = UnitKind::Unit;
    Owner owner = Owner::None;
    bool _isStationary = false;
    bool _isBoss = false;
    bool _isLeader = false;
    float meleeAttackRange = 2.5f;
    float bowAttackRange = 40;
    float _maxScale = 6;

    Ref<UnitBrain> _unitBrain;
    Ref<UnitDeath> _unitDeath;
    Ref<UnitAnimator> _unitAnimator;
    Ref<UnitAttack> _unitAttack;
    Ref<NavAgent> _agent;
    Tween _agentDisableCall;

    Ref<Object> swordTransform;
    Ref<Object> bowTransform;
    Ref<Object> shieldTransform;
    Ref<Object> helmTransform;

    BaseStats _base;
    bool _isTurnedToGiant = false;
    bool _isShrinked = false;
    std::vector<Ref<UnitBuff>> _currentBuffs;
    std::vector<Ref<UnitDebuff>> _currentDebuffs;
    std::vector<Ref<Object>> _effectsObjects;

    Ref<UnitsSquad> _unitsSquad;
    Ref<UnitCell> _unitCell;
    Vec3 _localPositionInSquad{0};

    Ref<UnitItem> _lastEquippedWeapon;
    UnitItemType _equippedWeaponType = UnitItemType::None;
    int _swordsAmount = 0;
    int _shieldsAmount = 0;
    int _helmAmount = 0;
    bool _isBowEquipped = false;
    bool _isHelmEquipped = false;
};

}  // namespace Brackwater
