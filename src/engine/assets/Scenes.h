#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// A load or an unload of a scene. It always finishes on a later frame than the one that began it.
struct SceneOperation {
    /// While this is off, a load waits at progress 0.9 with nothing created.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;

    /// The scene could not be found; that has been logged, and the operation is done.
    bool hasFailed = false;
};

/// The loaded scenes. A scene is a template made live under no parent; its name, and that of its root object, is its
/// resource path, such as "Scenes/Startup".
namespace Scenes {

/// Loads a scene at once, beside those already loaded. Null, and logged, when there is none of that name.
Object* Load(std::string_view name);

std::shared_ptr<SceneOperation> LoadAsync(std::string name);
std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

/// The root of a loaded scene.
Object* Find(std::string_view name);

/// Oldest first.
const std::vector<Object*>& Roots();

/// The scene that objects without a parent join: the one set, or else the oldest.
Object& Active();
void SetActive(Object& root);

/// The first active object of that name that is not about to be destroyed.
Object* FindObject(std::string_view name);

/// The first such component, in the order of the scenes and their trees.
template <class T>
T* FindComponent(Include include = Include::Active) {
    for (Object* root : Roots()) {
        if (T* match = root->GetComponentInChildren<T>(include)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Include include = Include::Active) {
    std::vector<T*> all;
    for (Object* root : Roots()) {
        for (T* match : root->GetComponentsInChildren<T>(include)) all.push_back(match);
    }
    return all;
}

}  // namespace Scenes
}  // namespace Engine
