#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "levels/finals/LevelFinalsData.h"

namespace Brackwater {

/// One of the lands that lie round the battlefield.
struct LocationData {
    std::string locationSpritePath;  // its picture on the lobby's progress strip
    std::string locationPath;
    std::vector<int> levelsIndexes;  // the preset's levels that always take it

    DESCRIBE(LocationData, void, FIELDS(locationSpritePath, locationPath, levelsIndexes))
};

/// What all levels share: their locations, the camera's place over a stage, and the castle finals.
class LocationsSettings : public Asset {
public:
    Vec3 cameraOffsetOnLevelsWithSublevels{0};
    int switchLocationsInterval = 3;
    std::vector<LocationData> locations;
    LevelFinalsData levelFinalsData;

    /// The first location that lists this preset index, or null.
    const LocationData* TryGetLocationData(int levelIndex) const;

    /// After the listed levels, each location in turn serves `switchLocationsInterval` levels. Null, and reported, when
    /// there are no locations or the interval is not positive.
    const LocationData* GetLocationData(int displayLevelIndex) const;

    /// Null when there are none.
    const LocationData* GetRandomLocationData() const;
    int GetPresetedLocationsCount() const;

    DESCRIBE(LocationsSettings, Asset,
             FIELDS(cameraOffsetOnLevelsWithSublevels, switchLocationsInterval, locations, levelFinalsData))
};

}  // namespace Brackwater
