#pragma once

#include "engine/reflect/Enum.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// What a fighter is. The names are part of stored keys, so names and numbers are fixed.
enum class UnitKind {
    Unit = 0,
    Dinosaur = 1,
    Chicken = 2,
    Spider = 3,
    Cannon = 4,
    Mosquito = 5,
    Scorpion = 6,
    Bear = 7,
    Hound = 8,
    Mammoth = 9,
    Dragon = 10,
    Charmed = 11,
    Unicorn = 12,
    Cobra = 13,
    Portal = 14,
    Wall = 15,
    Trap_ExplosiveBarrel = 101,
    Trap_Bear = 102,
    Trap_Creeper = 103,
    Trap_Tar = 104,
    Effector_Grass = 201,
    Undefined = 10000,
};
DESCRIBE_ENUM(UnitKind, Unit, Dinosaur, Chicken, Spider, Cannon, Mosquito, Scorpion, Bear, Hound, Mammoth, Dragon,
              Charmed, Unicorn, Cobra, Portal, Wall, Trap_ExplosiveBarrel, Trap_Bear, Trap_Creeper, Trap_Tar,
              Effector_Grass, Undefined)

}  // namespace Brackwater
