#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Unit;

/// Lets other units out of its unit when that dies. They join its squad.
class UnitDeathSubspawner : public Component {
public:
    void Start() override;

    DESCRIBE(UnitDeathSubspawner, Component, FIELDS(_unitToSpawn, _unitsCount))

private:
    void DeathHandler();

    Ref<Unit> _unitToSpawn;
    int _unitsCount = 0;
    Ref<Unit> _unit;
};

}  // namespace Brackwater
