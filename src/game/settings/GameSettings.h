#pragma once

#include "framework/core/Singleton.h"
#include "game/settings/GameplaySettings.h"

namespace Brackwater {

class BattlePassSettings;
class LocationsSettings;
class PredictionSettings;
class Unit;
class UnitEffectsSettings;
class UnitItemsSettings;
class UnitsAttackMatrix;
class UpgradeData;

/// Hands out the game's settings assets. It lives in the start-up scene, and is a service as well as a singleton.
class GameSettings : public Singleton<GameSettings> {
public:
    Ref<LocationsSettings> locationsSettings;
    Ref<Unit> baseUnit;
    Ref<PredictionSettings> predictionSettings;
    Ref<GameplaySettings> gameplaySettings;
    Ref<UnitItemsSettings> unitItemsSettings;
    Ref<UpgradeData> upgradeData;
    Ref<BattlePassSettings> currentBattlePassSettings;  // the battle pass picks it from the possible ones
    std::vector<Ref<BattlePassSettings>> possibleBattlePassSettings;
    Ref<UnitEffectsSettings> unitEffectsSettings;
    Ref<UnitsAttackMatrix> unitsAttackMatrix;

    DESCRIBE(GameSettings, Component,
             FIELDS(locationsSettings, baseUnit, predictionSettings, gameplaySettings, unitItemsSettings, upgradeData,
                    currentBattlePassSettings, possibleBattlePassSettings, unitEffectsSettings, unitsAttackMatrix))
};

/// The shown level at which the collection opens. The remote value holds; where the local one differs, that is logged
/// under the sender's tag.
int CollectionUnlockLevelIndex(std::string_view sender);

}  // namespace Brackwater
