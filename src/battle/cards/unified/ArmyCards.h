#pragma once

#include "battle/cards/unified/UnifiedCard.h"

namespace Brackwater {

class Trap;

enum class MathOperation { Addition, Substraction, Multiplication, Division };
DESCRIBE_ENUM(MathOperation, Addition, Substraction, Multiplication, Division)

/// Adds to, removes, multiplies or divides its targets, and shows the sum on its face.
class MathCard : public UnifiedCard {
    void DataLoadedHandler() override;
    void UseOnUnitsHandler(Vec3 point, const Targets& units) override;

    // What an addition adds on each side; without one it adds copies of the target.
    Ref<Unit> _defaultPlayerPrefab;
    Ref<Unit> _defaultEnemyPrefab;
    MathOperation _mathOperation = MathOperation::Addition;
    float _value = 1;  // a subtraction only shows it, and removes every target

    DESCRIBE(MathCard, UnifiedCard, FIELDS(_defaultPlayerPrefab, _defaultEnemyPrefab, _mathOperation, _value))
};

/// Puts new units in the place of each target: from the template of its side, or without one as copies of it.
class ReplaceUnitCard : public UnifiedCard {
    void UseOnUnitsHandler(Vec3 point, const Targets& units) override;
    Unit* CreateHeir(Unit& old, bool joinsSquad);

    Ref<Unit> _playerPrefab;
    Ref<Unit> _enemyPrefab;
    float _quantity = 1;  // for each target; the fraction is dropped
    bool _usePreviousData = false;
    bool _usePreviousWeapon = false;
    bool _usePreviousArmor = false;

    DESCRIBE(ReplaceUnitCard, UnifiedCard,
             FIELDS(_playerPrefab, _enemyPrefab, _quantity, _usePreviousData, _usePreviousWeapon, _usePreviousArmor))
};

/// Places a trap at the drop point, or without one a unit of no squad.
class SpawnerCard : public UnifiedCard {
    void BeforeUseOnUnitsHandler(const Drop& drop) override;

    Ref<Unit> _playerPrefab;
    Ref<Trap> _trapPrefab;

    DESCRIBE(SpawnerCard, UnifiedCard, FIELDS(_playerPrefab, _trapPrefab))
};

}  // namespace Brackwater
