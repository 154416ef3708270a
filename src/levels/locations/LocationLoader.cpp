/*
 * Works out which location belongs to the saved level and which to the level `IndicatorsCount`
 * further on, gives both pictures to the lobby and creates the nearer land under its own object.
 * Injection must come before the first update, because `LocationAhead` reads both injected
 * references.
 */
#include "levels/locations/LocationLoader.h"

#include "framework/inject/RookInject.h"
#include "framework/log/A.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/utils/ObjectFactory.h"
#include "levels/loading/LevelManager.h"
#include "levels/locations/LocationsSettings.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

// Stops at the largest int instead of overflowing; `count` must not be negative.
int Plus(int level, int count) {
    return std::min(level, std::numeric_limits<int>::max() - count) + count;
}

}  // namespace

void LocationLoader::Start() {
    RookInject::Inject(this);
    UpdateLocation();
}

void LocationLoader::UpdateLocation() {
    auto& lobby = The<LobbyController>();
    if (const LocationData* here = LocationAhead(0)) {
        lobby.SetProgressLocationFrom(here->locationSpritePath);
        LoadLocation(*here);
    }
    if (const LocationData* next = LocationAhead(LobbyController::IndicatorsCount)) {
        lobby.SetProgressLocationTo(next->locationSpritePath);
    }
}

void LocationLoader::LoadLocation(const LocationData& location) {
    if (location.locationPath.empty()) {
        return A::Error("Location path is null or empty. Check location data element.", "[LocationLoader]");
    }
    if (Object* land = ObjectFactory::Create(location.locationPath, &GetObject())) {
        land->SetPosition(Vec3(0));
        land->SetRotation(NoRotation);
    }
}

const LocationData* LocationLoader::GetLocationData(int displayLevelIndex) const {
    return _gameSettings->locationsSettings->GetLocationData(displayLevelIndex);
}

const LocationData* LocationLoader::LocationAhead(int levels) const {
    const LocationsSettings& settings = *_gameSettings->locationsSettings;
    // The lists hold preset indices, so they count only while the shown level is within the
    // preset. With 30 levels, shown level 30 still tries them and 31 goes straight to the
    // rotation, as does a level that no location lists.
    if (Saved().displayLevelIndex <= _levelManager->TotalLevels()) {
        if (const LocationData* listed = settings.TryGetLocationData(Plus(Saved().levelIndex, levels))) return listed;
    }
    return GetLocationData(Plus(Saved().displayLevelIndex, levels));
}

}  // namespace Brackwater
