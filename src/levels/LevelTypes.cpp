/*
 * Registers the component and asset types of the levels: loading, the level with its location, the
 * fight and its stages, the generators, and the castle finals. `RegisterGameTypes` calls it along
 * with the lists of the other areas. To add a type, include its header and name it in one of these
 * calls.
 */
#include "levels/LevelTypes.h"

#include "levels/LevelContainer.h"
#include "levels/finals/CastleParts.h"
#include "levels/finals/LevelFinalCastleDefault.h"
#include "levels/finals/LevelFinalCastleTowers.h"
#include "levels/finals/LevelFinalWidgets.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/generation/Generators.h"
#include "levels/loading/LevelLoader.h"
#include "levels/loading/LevelManager.h"
#include "levels/loading/LevelsBootstrapper.h"
#include "levels/locations/LocationLoader.h"
#include "levels/locations/LocationsSettings.h"
#include "levels/stages/ArmyFraming.h"
#include "levels/stages/Spawners.h"
#include "levels/stages/SubLevelsSwitcher.h"

namespace Brackwater {

void RegisterLevelTypes() {
    RegisterTypes<LevelManager, LevelLoader, LevelsBootstrapper, LevelsPreset>();
    RegisterTypes<LevelContainer, LocationLoader, Location, LocationsSettings>();
    RegisterTypes<FightChecker, LevelCompletion, SubLevelsSwitcher, SpawnersManager, SpawnersContainer>();
    RegisterTypes<UniversalLevelController, DecksGenerator, DecksPresets, SpawnersGenerator, CameraPointsGenerator>();
    // `LevelFinal` isn't named, as it is abstract: `Scenario` and `ShowDoorExplosion` are pure
    // virtual, so no object can carry a plain one.
    RegisterTypes<LevelFinalCastleDefault, LevelFinalCastleTowers, OnTriggerEnterEvent, CastleTower, CastleDeath>();
    RegisterTypes<LevelFinalCountdownTimer, LevelFinalProgressBar, ArmyFraming>();
}

}  // namespace Brackwater
