/*
 * Keeps the entities that are in the engine for the current launch and passes arrivals, departures
 * and component changes on to the registered families. The free functions hand their work to one
 * `Population` per launch, and the hierarchy forms collect entities and pass them on one by one. A
 * new entity is shown to the families first and then listened to, so its later component changes
 * arrive through its own events. A family that comes later is shown the entities already present.
 */
#include "framework/entities/RookNodes.h"

#include "engine/assets/Scenes.h"
#include "framework/extensions/ObjectExtension.h"
#include "framework/log/A.h"

namespace Rookery::inline Core::RookEngine {
namespace {

using GameObjectExtension::GetOnlyComponentsInChildren;

/// The entities in the engine, and the families that hear of them.
class Population : public Referable {
public:
    void Add(RookEntity& entity) {
        if (entity.IsAddedToEngine()) return;
        TellFamilies([&](IFamily& family) { family.EntityAdded(entity); });
        if (entity.IsAddedToEngine()) return;  // A listener has added it meanwhile.
        entity.EventComponentAdded.Add(this, &Population::ComponentAddedHandler);
        entity.EventComponentRemoved.Add(this, &Population::ComponentRemovedHandler);
        _entities.Add(&entity);
        entity.OnAddedToEngine();
    }

    void Remove(RookEntity& entity) {
        if (!entity.IsAddedToEngine()) return;
        TellFamilies([&](IFamily& family) { family.EntityRemoved(entity); });
        entity.EventComponentAdded.Remove(this);
        entity.EventComponentRemoved.Remove(this);
        _entities.Remove(&entity);
        entity.OnRemovedFromEngine();
    }

    void Add(IFamily& family) {
        // The family is listed before the pass over the entities, so an entity that arrives during
        // the pass still reaches it through `TellFamilies`.
        _families.emplace_back(&family);
        for (RookEntity* entity : _entities.Items()) {
            if (entity) family.EntityAdded(*entity);
        }
    }

private:
    /// By index, since a listener may ask for a new family.
    template <class F>
    void TellFamilies(F tell) {
        // The size is read anew at each step, so a family registered during the telling is told
        // too. `Add` relies on this: the new entity is not in `_entities` yet, so the family's own
        // first pass would miss it.
        for (size_t i = 0; i < _families.size(); ++i) {
            // Empty places are skipped and not erased, which keeps the indices of a running loop
            // valid.
            if (IFamily* family = _families[i]) tell(*family);
        }
    }

    void ComponentAddedHandler(RookEntity& entity, const TypeInfo& type) {
        TellFamilies([&](IFamily& family) { family.ComponentAdded(entity, type); });
    }

    void ComponentRemovedHandler(RookEntity& entity, const TypeInfo& type) {
        TellFamilies([&](IFamily& family) { family.ComponentRemoved(entity, type); });
    }

    std::vector<Ref<IFamily>> _families;
    OrderedRefs<RookEntity> _entities;
};

Object* FindHierarchy(std::string_view name) {
    Object* parent = Scenes::FindObject(name);
    // `A::Assert` takes the condition of failure. A missing object is reported here, and the null
    // result makes the callers do nothing.
    A::Assert(!parent, fmt::format("Can't find `{}` object on scene.", name));
    return parent;
}

}  // namespace

void AddEntity(RookEntity& entity) {
    PerLaunch<Population>().Add(entity);
}

void RemoveEntity(RookEntity& entity) {
    PerLaunch<Population>().Remove(entity);
}

void AddEntity(Object& object, bool includeChildren) {
    RookEntity* entity = object.GetComponent<RookEntity>();
    // An object that is switched off loses only its own entity here; the search below it still
    // runs.
    if (entity && object.IsActiveSelf()) AddEntity(*entity);
    if (includeChildren) AddEntitiesFromHierarchy(object);
}

void AddEntitiesFromHierarchy(Object& parent) {
    for (RookEntity* entity : GetOnlyComponentsInChildren<RookEntity>(parent, Include::Active)) AddEntity(*entity);
}

void AddEntitiesFromHierarchy(std::string_view name) {
    if (Object* parent = FindHierarchy(name)) AddEntitiesFromHierarchy(*parent);
}

void RemoveEntitiesFromHierarchy(Object& parent) {
    // Includes entities switched off since they were added. Those that never were in the engine
    // are passed over by `Remove`.
    for (RookEntity* entity : GetOnlyComponentsInChildren<RookEntity>(parent, Include::Inactive)) RemoveEntity(*entity);
}

void RemoveEntitiesFromHierarchy(std::string_view name) {
    if (Object* parent = FindHierarchy(name)) RemoveEntitiesFromHierarchy(*parent);
}

void AddFamily(IFamily& family) {
    PerLaunch<Population>().Add(family);
}

}  // namespace Rookery::inline Core::RookEngine
