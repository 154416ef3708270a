/*
 * Finds a level's location either in the explicit lists of preset indices or by rotation over the
 * shown level number.
 */
#include "levels/locations/LocationsSettings.h"

#include "engine/core/Random.h"
#include "framework/log/A.h"

namespace Brackwater {

const LocationData* LocationsSettings::TryGetLocationData(int levelIndex) const {
    for (const LocationData& location : locations) {
        if (std::ranges::count(location.levelsIndexes, levelIndex) > 0) return &location;
    }
    return nullptr;
}

const LocationData* LocationsSettings::GetLocationData(int displayLevelIndex) const {
    // The condition describes the bad case; it also keeps zero out of the divisions below.
    if (A::Assert(locations.empty() || switchLocationsInterval <= 0,
                  "There must be a location, and an interval above 0.", "[LocationsSettings]")) {
        return nullptr;
    }
    const int64_t count = std::ssize(locations);
    const int64_t played = std::max(displayLevelIndex, 1) - 1;
    // With 3 locations, interval 3 and 5 listed levels, shown level 10 gives played 9, place 4 in
    // a cycle of 9, and so location 1.
    const int64_t inCycle = (played - GetPresetedLocationsCount()) % (count * switchLocationsInterval);
    const int64_t index = inCycle / switchLocationsInterval;
    if (index >= 0) return &locations[index];
    // Reached when fewer levels were played than are listed, which makes the index negative;
    // played 0 is split off to avoid a remainder by zero.
    return &locations[played == 0 ? count - 1 : (count - 1) % played];
}

const LocationData* LocationsSettings::GetRandomLocationData() const {
    return locations.empty() ? nullptr : &locations[Random::Range(0, int(locations.size()))];
}

int LocationsSettings::GetPresetedLocationsCount() const {
    int count = 0;
    for (const LocationData& location : locations) count += int(location.levelsIndexes.size());
    return count;
}

}  // namespace Brackwater
