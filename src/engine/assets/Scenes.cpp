/*
 * Makes scenes live by copying loaded templates into root objects of the `ObjectStore`, whose list
 * of roots the lookups here walk. The asynchronous calls run as routines that share a
 * `SceneOperation` with the caller: the caller reads its progress and may hold back activation,
 * and the routine ends by calling `Finish`. Both the routines and the choice of active scene
 * belong to a state kept per launch.
 */
#include "engine/assets/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/PerLaunch.h"

namespace Engine::Scenes {
namespace {

constexpr float ReadyToActivate = 0.9f;

struct SceneState : Referable {
    Ref<Object> active;
};

void Finish(SceneOperation& operation, bool hasSucceeded) {
    operation.progress = 1;
    operation.isDone = true;
    operation.hasFailed = !hasSucceeded;
}

Routine Loading(std::string name, std::shared_ptr<SceneOperation> operation) {
    co_await NextFrame();
    // Loads the template ahead, so that only the copy is left for activation. When there is none,
    // the wait is skipped and `Load` below logs the failure.
    if (Resources::Load(name)) {
        operation->progress = ReadyToActivate;
        // Waits at least one frame even when activation is allowed, so that a caller can see 0.9.
        do {
            co_await NextFrame();
        } while (!operation->allowActivation);
    }
    Finish(*operation, Load(name) != nullptr);
}

Routine Unloading(std::string name, std::shared_ptr<SceneOperation> operation) {
    co_await NextFrame();
    Object* root = Find(name);
    if (!root) {
        Log::Error("The scene '{}' is not loaded.", name);
        Finish(*operation, false);
        co_return;
    }
    root->Destroy();
    operation->progress = ReadyToActivate;
    co_await NextFrame();
    Finish(*operation, true);
}

std::shared_ptr<SceneOperation> Begin(Routine (*work)(std::string, std::shared_ptr<SceneOperation>), std::string name) {
    auto operation = std::make_shared<SceneOperation>();
    // The routine holds its own share of the operation, so the caller may drop theirs without
    // stopping the work.
    Routines::Start(&PerLaunch<SceneState>(), work(std::move(name), operation));
    return operation;
}

Object* FindActive(Object& object, std::string_view name) {
    // An inactive or doomed object hides everything below it too, so the search does not go down
    // there.
    if (!object.IsActive() || object.IsDoomed()) return nullptr;
    if (object.Name() == name) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Object* Load(std::string_view name) {
    const Object* source = Resources::Load(name);
    if (!source) {
        Log::Error("There is no scene '{}'.", name);
        return nullptr;
    }
    Object& root = ObjectStore::Instance().MakeRoot(std::string(name), ObjectStore::RootKind::Scene);
    Detail::CopyTree(*source, root);
    // The refresh comes after the copy, so that it meets the whole tree and not a bare root.
    ObjectStore::Refresh(root);
    return &root;
}

std::shared_ptr<SceneOperation> LoadAsync(std::string name) {
    return Begin(&Loading, std::move(name));
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string name) {
    return Begin(&Unloading, std::move(name));
}

Object* Find(std::string_view name) {
    for (Object* root : Roots()) {
        if (root->Name() == name && !root->IsDoomed()) return root;
    }
    return nullptr;
}

const std::vector<Object*>& Roots() {
    return ObjectStore::Instance().SceneRoots();
}

Object& Active() {
    if (Object* active = PerLaunch<SceneState>().active) return *active;
    // With no scene loaded an empty one is made, so that there is a root to return.
    if (Roots().empty()) ObjectStore::Refresh(ObjectStore::Instance().MakeRoot("Scene", ObjectStore::RootKind::Scene));
    return *Roots().front();
}

void SetActive(Object& root) {
    PerLaunch<SceneState>().active = &root.Root();
}

Object* FindObject(std::string_view name) {
    for (Object* root : Roots()) {
        if (Object* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace Engine::Scenes
