/*
 * Puts weapons, helms, shields and armour on a unit and keeps the counters and flags that say what
 * it holds. Gear comes either through the Add methods or from a card through the EquipItem
 * overloads, and both lead to the Equip methods, which place an instance of a prefab in a holder.
 * The Copy methods take over another unit's gear. CopyEquipState overwrites the counters and flags
 * that CopyWeapons and CopyArmor start from, so a caller that needs all three has to run it last.
 */
#include "battle/units/Unit.h"
#include "battle/units/appearance/UnitAnimator.h"
#include "battle/units/appearance/UnitFeedback.h"
#include "battle/units/combat/Health.h"
#include "battle/units/combat/UnitDamage.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/equipment/ItemData.h"
#include "battle/units/equipment/UnitItemsSettings.h"
#include "battle/units/projectiles/UnitAttachedCannon.h"
#include "battle/units/projectiles/UnitBowProjectile.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/catalogue/EntityData.h"
#include "game/settings/GameSettings.h"
#include "meta/progression/missions/MissionManager.h"

namespace Brackwater {
namespace {

/// A dragon bites, whatever is in its ranged holder.
const Symbol DragonKey("dragon");

/// Blades are modelled upwards, and held pointing the way the holder faces.
const Vec3 BladeTilt{90, 0, 0};

/// The item keeps its template's local scale, so it fits the holder and grows and shrinks with the body.
UnitItem* Place(const UnitItem& prefab, Object* holder, Quat rotation = NoRotation) {
    // A unit without this holder shows no item, and a caller that records the result then records
    // null.
    if (!holder) return nullptr;
    UnitItem& item = Instantiate(prefab, holder);
    item.GetObject().SetLocalPosition(Vec3(0));
    item.GetObject().SetLocalRotation(rotation);
    return &item;
}

/// Destroys all that the holder has, or only the items of one type.
void Clear(const Object* holder, std::optional<UnitItemType> type = {}) {
    if (!holder) return;
    for (Object* child : holder->Children()) {
        const auto* item = child->GetComponent<UnitItem>();
        // With a type given, children that are no UnitItem, or are of another type, stay in the
        // holder.
        if (!type || (item && item->Type() == *type)) child->Destroy();
    }
}

UnitItem* ItemIn(const Object* holder) {
    return holder ? holder->GetComponentInChildren<UnitItem>() : nullptr;
}

// The pointer to member chooses the list, so one function serves swords, shields and helms.
const UnitItem* ItemOfTier(std::vector<Ref<UnitItem>> UnitItemsSettings::*list, int tier) {
    const UnitItemsSettings* settings = GameSettings::Instance()->unitItemsSettings;
    if (!settings || (settings->*list).empty()) {
        Log::Error("A list of the unit items settings is empty, so the item is not shown.");
        return nullptr;
    }
    // With three entries, tiers 0, 1, 2 and 3 give entries 0, 1, 2 and 2.
    return (settings->*list)[std::min<size_t>(tier, (settings->*list).size() - 1)];
}

}  // namespace

// Reads the state from what the unit's holders already contain. A bow takes precedence over a
// sword as the last equipped weapon.
void Unit::FindStartingWeapons() {
    UnitItem* bow = ItemIn(bowTransform);
    _lastEquippedWeapon = bow ? bow : ItemIn(swordTransform);

    const bool isDragon = _entityData && _entityData->universalKey == DragonKey;
    // Any child in the holder counts as a bow here, even one without a UnitItem; the type below is
    // recorded only when there is one.
    _isBowEquipped = bowTransform && bowTransform->ChildCount() > 0 && !isDragon;
    if (_isBowEquipped && bow) _equippedWeaponType = bow->Type();
}

// Melee weapons

void Unit::EquipMeleeWeapon(const UnitItem* prefab) {
    if (!prefab) return;
    // Only swords are cleared, so other children of the hand stay, whereas RemoveSword empties the
    // holder.
    Clear(swordTransform, UnitItemType::Sword);
    _lastEquippedWeapon = Place(*prefab, swordTransform, Euler(BladeTilt));
    _equippedWeaponType = prefab->Type();
    OnBuffAdded();
}

void Unit::AddMeleeWeapon() {
    // The counter is read before CountSword raises it, so the first sword is entry 0.
    EquipMeleeWeapon(ItemOfTier(&UnitItemsSettings::MeleeWeapons, _swordsAmount));
    CountSword();
    Invoke(OnWeaponEquipped);
}

void Unit::CountSword() {
    // Only the step from 0 to 1 goes on to the missions. RemoveSword resets the counter, so the
    // next sword after it counts as a first one again.
    if (_swordsAmount++ > 0) return;
    if (GetUnitKind() == UnitKind::Chicken) MissionManager::IncrementMissionObjective(MissionType::CHICKEN_SWORD);
    if (GetUnitKind() == UnitKind::Dragon) MissionManager::IncrementMissionObjective(MissionType::DRAGON_SWORD);
}

void Unit::RemoveSword() {
    RemoveWeaponBuffs();
    Clear(swordTransform);
    _swordsAmount = 0;
}

// Ranged weapons

void Unit::AddBow(const UnitItem* prefab, const ShotSettings& shot) {
    // A second weapon of the type already held is ignored as a whole: its shot settings are not
    // taken over and no event is sent.
    if (!prefab || (_isBowEquipped && _equippedWeaponType == prefab->Type())) return;
    EquipRangedWeapon(*prefab, shot);
    OnBuffAdded();
    Invoke(OnWeaponEquipped);
}

void Unit::EquipRangedWeapon(const UnitItem& prefab, const ShotSettings& shot) {
    // Has to run before the flag is set below, because it empties the holder only while the old
    // flag is set and then leaves the flag false.
    RemoveBow();
    _lastEquippedWeapon = Place(prefab, bowTransform);
    const bool isGiant = _isTurnedToGiant || (_effects && _effects->HasEffect(UnitEffectKind::Giant));
    if (isGiant || _isShrinked) MissionManager::IncrementMissionObjective(MissionType::GIANT_BOW);
    _isBowEquipped = true;
    _equippedWeaponType = prefab.Type();
    // The shot belongs to the launcher component, not to the weapon item, so a new weapon has to
    // hand its settings over.
    if (auto* launcher = GetComponent<UnitBowProjectile>()) launcher->UpdateSettings(shot);
}

void Unit::RemoveBow() {
    // Without the flag the holder is left alone. That spares what a dragon starts with there,
    // since FindStartingWeapons leaves its flag false.
    if (std::exchange(_isBowEquipped, false)) Clear(bowTransform);
}

// Helms, shields and armour

void Unit::EquipHelm(const UnitItem* prefab) {
    if (!prefab) return;
    Clear(helmTransform);
    Place(*prefab, helmTransform);
    _isHelmEquipped = true;
    OnBuffAdded();
}

void Unit::AddHelm() {
    // The counter rises even if no helm could be found. Helms from cards go straight to EquipHelm
    // and do not raise it.
    EquipHelm(ItemOfTier(&UnitItemsSettings::Helms, _helmAmount++));
}

void Unit::RemoveHelm() {
    Clear(helmTransform);
    _helmAmount = 0;
    _isHelmEquipped = false;
}

void Unit::EquipShield(const UnitItem* prefab) {
    // A shield is refused while a bow is held, so a bow has to be removed before a shield can be
    // placed.
    if (!prefab || _isBowEquipped) return;
    Clear(shieldTransform);
    Place(*prefab, shieldTransform);
    OnBuffAdded();
}

void Unit::AddShield() {
    // The counter rises even when the bow makes EquipShield refuse.
    EquipShield(ItemOfTier(&UnitItemsSettings::Shields, _shieldsAmount++));
}

void Unit::RemoveShield() {
    Clear(shieldTransform);
    _shieldsAmount = 0;
}

void Unit::EquipArmor(int armorIndex) {
    // Other kinds of unit ignore armour altogether.
    if (unitKind != UnitKind::Unit) return;
    if (auto* switcher = GetComponentInChildren<UnitArmorSwitcher>()) switcher->EquipArmor(armorIndex);
}

// Arming by cards

void Unit::EquipItem(const MeleeWeaponData& data) {
    if (_unitAnimator) _unitAnimator->ChangeAnimationsPreset(EquipmentKind::Melee);
    // Old weapons go first. This also sets the sword counter to 0, so CountSword below brings it
    // to 1 however many swords the unit had.
    RemoveSword();
    RemoveBow();
    EquipMeleeWeapon(data.weaponPrefab);
    CountSword();
    // A card without a helm leaves the present one on. Otherwise RemoveHelm also resets the
    // counter, so the next AddHelm starts again from entry 0.
    if (data.helmPrefab) {
        RemoveHelm();
        EquipHelm(data.helmPrefab);
    }
    ++_weaponTier;
    _unitType = UnitType::Melee;
    Invoke(OnWeaponEquipped);
}

void Unit::EquipItem(const RangedWeaponData& data) {
    // Checked before anything is changed, so a card without a template leaves the unit as it was.
    if (!data.weaponPrefab) return Log::Error("A ranged weapon for {} has no template.", GetObject().Name());
    if (_unitAnimator) _unitAnimator->ChangeAnimationsPreset(EquipmentKind::Ranged);
    RemoveSword();
    EquipRangedWeapon(*data.weaponPrefab, data.Shot());
    // Unlike a melee card, this one does not replace a helm that is already worn.
    if (!_isHelmEquipped) EquipHelm(data.helmPrefab);
    RemoveShield();
    ++_weaponTier;
    _unitType = UnitType::Ranged;
    // EquipRangedWeapon does not call this itself, and EquipHelm may have been skipped.
    OnBuffAdded();
    Invoke(OnWeaponEquipped);
}

void Unit::EquipItem(const ArmorData& data) {
    if (_unitAnimator) _unitAnimator->ChangeAnimationsPreset(EquipmentKind::Armor);
    if (data.helmPrefab) {
        RemoveHelm();
        EquipHelm(data.helmPrefab);
    }
    if (data.shieldPrefab) {
        // The old shield goes even if a bow then makes EquipShield refuse the new one.
        RemoveShield();
        EquipShield(data.shieldPrefab);
    }
    ++_armorTier;
}

// Copying

void Unit::CopyWeapons(const Unit& other) {
    if (other._isBowEquipped) {
        const auto* otherLauncher = other.GetComponent<UnitBowProjectile>();
        // Both units need a launcher, as the shot settings pass from one to the other. If this
        // fails, no weapon is copied, but the weapon tier below still is.
        if (otherLauncher && GetComponent<UnitBowProjectile>() && other._lastEquippedWeapon) {
            _unitType = UnitType::Ranged;
            RemoveShield();
            AddBow(other._lastEquippedWeapon, otherLauncher->Settings());
        }
    } else if (other._swordsAmount > 0) {
        _unitType = UnitType::Melee;
        EquipMeleeWeapon(other._lastEquippedWeapon);
        // Set directly rather than through CountSword, so copying advances no mission. After a
        // copy of 3 swords the next AddMeleeWeapon asks for entry 3.
        _swordsAmount = other._swordsAmount;
    }
    _weaponTier = other._weaponTier;
}

void Unit::CopyArmor(const Unit& other) {
    _armorTier = other._armorTier;
    EquipArmor(_armorTier);
    // Goes through the tiers one by one, each item replacing the one before. From counters at 0,
    // an armour tier of 3 asks for entries 0, 1 and 2 and leaves the counters at 3.
    for (int i = 0; i < _armorTier; ++i) {
        AddHelm();
        AddShield();
    }
}

void Unit::CopyEquipState(const Unit& other) {
    // Compared before the counter is overwritten, so listeners run while this unit still has its
    // old state.
    if (_swordsAmount != other._swordsAmount) Invoke(OnWeaponEquipped);
    _swordsAmount = other._swordsAmount;
    _shieldsAmount = other._shieldsAmount;
    _helmAmount = other._helmAmount;
    _isBowEquipped = other._isBowEquipped;
    _equippedWeaponType = other._equippedWeaponType;
    _isTurnedToGiant = other._isTurnedToGiant;
    _isShrinked = other._isShrinked;
    _base = other._base;
    SetAttackSpeed(other.CurrentAttackSpeed());
    if (_effects && other._effects) _effects->CopyFrom(*other._effects);

    auto* launcher = GetComponent<UnitBowProjectile>();
    const auto* otherLauncher = other.GetComponent<UnitBowProjectile>();
    if (launcher && otherLauncher) launcher->UpdateSettings(otherLauncher->Settings());

    if (auto* cannons = GetComponentInChildren<UnitAttachedCannonRoot>()) {
        // Needs the base values and effects copied above. A base damage of 10 with a factor of 1.5
        // gives 15.
        const StatFactors effects = UnitEffects::FactorsOn(*this);
        damage->SetDamage(_base.damage * effects.damage);
        SetFullHealth(_base.health * effects.health);
        cannons->AttachToUnit(*this);
    }
    ReapplyCopiedBuffs();
}

}  // namespace Brackwater
