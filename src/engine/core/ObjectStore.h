#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// Owns the object trees of a launch, and runs the callbacks of their creation, activation and destruction. Only the
/// engine uses it.
class ObjectStore {
public:
    static ObjectStore& Instance();
    ~ObjectStore();

    enum class RootKind { Scene, Template };

    /// New objects and components get no callbacks until `Refresh`, so that a whole tree can be filled in first.
    Object& MakeRoot(std::string name, RootKind kind);
    Object& MakeChild(std::string name, Object& parent);
    static Component& Attach(Object& object, const TypeInfo& type);
    static void SetActiveQuietly(Object& object, bool isActive) { object._isActiveSelf = isActive; }

    /// Brings the tree's active state up to date and runs the callbacks that follow from it.
    static void Refresh(Object& object);
    static void Refresh(Component& component);
    static void NotifyParentChanged(Object& object);

    /// The components of the scenes that have had `OnCreate`, parents first.
    std::vector<Component*> CreatedComponents() const;

    /// Rises whenever the object stops being active.
    static int TimesSwitchedOff(const Object& object) { return object._timesSwitchedOff; }

    void Doom(Object& object);
    void Doom(Component& component);
    void DestroyDoomed();

    /// The roots of the loaded scenes, oldest first.
    const std::vector<Object*>& SceneRoots() const { return _sceneRoots; }

    /// Deletes everything, without callbacks.
    void Clear();

private:
    static void UpdateActiveFlags(Object& object, std::vector<Component*>& affected);
    static void Retire(Object& object);
    void DestroyDoomedComponents();
    void DestroyDoomedObjects();
    void Delete(std::span<Object* const> tops);

    std::vector<Object*> _sceneRoots;     // owned
    std::vector<Object*> _templateRoots;  // owned
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    int _lastId = 0;
};

}  // namespace Engine
