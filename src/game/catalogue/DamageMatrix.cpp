/*
 * Flattens the catalogue's damage rules into two nested tables, by unit type and by universal key,
 * and multiplies what they give for a pair.
 */
#include "game/catalogue/DamageMatrix.h"

#include "game/catalogue/EntityData.h"

namespace Brackwater {
namespace {

template <class Table, class Key>
float Lookup(const Table& table, Key attacker, Key target) {
    const auto row = table.find(attacker);
    if (row == table.end()) return 1;
    const auto entry = row->second.find(target);
    return entry != row->second.end() ? entry->second : 1;
}

}  // namespace

// Since emplace keeps an existing entry, the first rule for a pair wins over later ones.
DamageMatrix::DamageMatrix(const EntitiesRegistryData& data) {
    for (const DamageByTypeRules& row : data.damagesByTypes) {
        for (const DamageByType& rule : row.rules) _byType[row.attackerType].emplace(rule.damageableType, rule.damage);
    }
    for (const DamageByKeyRules& row : data.damagesByKeys) {
        for (const DamageByKey& rule : row.rules) _byKey[row.attackerKey].emplace(rule.damageableKey, rule.damage);
    }
}

// Type 2 and key 1.5 give 3. Immunity from either table is returned as it is, never multiplied, so
// callers can compare against it.
float DamageMatrix::Multiplier(Party attacker, Party target) const {
    const float byType = Lookup(_byType, attacker.type, target.type);
    if (byType == ImmuneMultiplier || !attacker.entity || !target.entity) return byType;
    const float byKey = Lookup(_byKey, attacker.entity->universalKey, target.entity->universalKey);
    return byKey == ImmuneMultiplier ? ImmuneMultiplier : byType * byKey;
}

}  // namespace Brackwater
