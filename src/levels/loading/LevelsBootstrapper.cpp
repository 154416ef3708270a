#include "levels/loading/LevelsBootstrapper.h"

#include "framework/log/A.h"
#include "game/utils/ObjectFactory.h"
#include "levels/LevelContainer.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[LevelsBootstrapper]";

}  // namespace

LevelsBootstrapper& LevelsBootstrapper::LoadLevel(std::string prefabPath) {
    A::Log("Loading Level: " + prefabPath, Tag, &GetObject());
    UnloadCurrentLevel();
    onBeginLoading.RaiseOnce();
    StartRoutine(CreateLevel(std::move(prefabPath)));
    return *this;
}

/// The old level must be gone first: its parts are singletons, and clear the registries as they go.
Routine LevelsBootstrapper::CreateLevel(std::string prefabPath) {
    co_await NextFrame();
    ObjectFactory::CreateAsync<LevelContainer>(this, std::move(prefabPath),
                                               {this, &LevelsBootstrapper::LevelCreatedHandler}, &GetObject());
}

void LevelsBootstrapper::UnloadCurrentLevel() {
    onBeginUnloading.RaiseOnce();
    // Beside the level lies what it made without a parent: shots, effects, squads.
    for (Object* child : GetObject().Children()) child->Destroy();
    currentLevel = nullptr;
    onFinishUnloading.RaiseOnce();
}

LevelsBootstrapper& LevelsBootstrapper::Add(Event<>& slot, Action action) {
    slot.Add(std::move(action));
    return *this;
}

void LevelsBootstrapper::LevelCreatedHandler(LevelContainer* level) {
    if (!A::Assert(!level, "The level's template has no LevelContainer.", Tag)) level->Inititialize();
    currentLevel = level;
    onFinishLoading.RaiseOnce();
}

}  // namespace Brackwater
