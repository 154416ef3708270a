#include "levels/LevelTypes.h"

#include "levels/LevelContainer.h"
#include "levels/loading/LevelLoader.h"
#include "levels/loading/LevelManager.h"
#include "levels/loading/LevelsBootstrapper.h"
#include "levels/locations/LocationLoader.h"
#include "levels/locations/LocationsSettings.h"

namespace Brackwater {

void RegisterLevelTypes() {
    RegisterTypes<LevelManager, LevelLoader, LevelsBootstrapper, LevelsPreset>();
    RegisterTypes<LevelContainer, LocationLoader, Location, LocationsSettings>();
}

}  // namespace Brackwater
