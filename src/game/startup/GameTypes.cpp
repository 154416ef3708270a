/*
 * Passes the component and asset types of the framework and the game to the type registry in one
 * run, the framework's first. Some types are named here directly, while units, cards, levels and
 * other areas each bring a function that names their own. A new type therefore belongs in the list
 * of its area, and a new area needs its call here.
 */
#include "game/startup/GameTypes.h"

#include "battle/cards/CardTypes.h"
#include "battle/units/UnitsTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/ads/AdWrapper.h"
#include "game/analytics/StatsWrapper.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/remote/RemoteConfig.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"
#include "game/startup/Game.h"
#include "game/utils/Trigger.h"
#include "levels/LevelTypes.h"
#include "levels/screens/BattleScreenTypes.h"
#include "meta/collection/CollectionTypes.h"
#include "meta/progression/ProgressionTypes.h"
#include "ui/UITypes.h"

namespace Brackwater {

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterTypes<Game, GameSettings, GameplaySettings, UpgradeData, Trigger>();
    RegisterTypes<EntitiesRegistry, EntitiesRegistryData, EntityData>();
    RegisterTypes<RemoteConfigsLoader, RemoteConfig, Decision, DecisionA, DecisionB>();
    RegisterTypes<AdWrapper, AdSettings, StatsWrapper, StatsSettings>();
    RegisterUITypes();
    RegisterUnitsTypes();
    RegisterCardTypes();
    RegisterCollectionTypes();
    RegisterProgressionTypes();
    RegisterLevelTypes();
    RegisterBattleScreenTypes();
}

}  // namespace Brackwater
