#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class GameSettings;
class LevelManager;
struct LocationData;

/// Marks the root of a location's template.
class Location : public Component {
    DESCRIBE(Location, Component)
};

/// Puts the land round the battlefield, and shows on the lobby's progress strip where the player is and is heading.
class LocationLoader : public Component {
public:
    void UpdateLocation();
    void LoadLocation(const LocationData& location);

    /// The location whose turn it is at that shown level; null, and reported, when the settings give none.
    const LocationData* GetLocationData(int displayLevelIndex) const;

    void Start() override;

    DESCRIBE(LocationLoader, Component, INJECT(_gameSettings, _levelManager))

private:
    /// That of the level so many after the saved one, or null.
    const LocationData* LocationAhead(int levels) const;

    Ref<GameSettings> _gameSettings;
    Ref<LevelManager> _levelManager;
};

}  // namespace Brackwater
