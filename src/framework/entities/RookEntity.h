#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Core {

/// Marks an object that systems may list through `RookEngine::GetNodes`. The node lists notice only those changes of
/// its components that are made through `Add` and `Remove`. A destroyed entity leaves the engine by itself.
class RookEntity : public Component {
public:
    Event<RookEntity&, const TypeInfo&> EventComponentAdded;
    Event<RookEntity&, const TypeInfo&> EventComponentRemoved;
    Event<RookEntity&> EventEntityAddedToEngine;
    Event<RookEntity&> EventEntityRemovedFromEngine;

    template <class T>
    T& Add() {
        T& component = GetObject().AddComponent<T>();
        EventComponentAdded(*this, component.GetType());
        return component;
    }

    /// The entity loses its nodes at once; the component goes at the end of the frame.
    Component& Remove(Component& component);

    template <class T>
    T* Remove() {
        T* component = Get<T>();
        if (component) Remove(*component);
        return component;
    }

    template <class T>
    T* Get() const {
        return GetComponent<T>();
    }
    Component* Get(const TypeInfo& type) const { return GetObject().GetComponent(type); }

    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    bool Has(const TypeInfo& type) const { return Get(type) != nullptr; }

    Quat Rotation() const { return GetObject().Rotation(); }
    void SetRotation(Quat rotation) { GetObject().SetRotation(rotation); }
    void SetPosition(Vec3 position) { GetObject().SetPosition(position); }

    bool IsAddedToEngine() const { return _isAddedToEngine; }
    void OnAddedToEngine();
    void OnRemovedFromEngine();
    using Component::DestroyComponent;
    void OnDestroy() override;

    DESCRIBE(RookEntity, Component, PROPERTIES(IsAddedToEngine))

protected:
    /// How `Remove` gets rid of a component.
    virtual void DestroyComponent(Component& component) { component.DestroyComponent(); }

private:
    bool _isAddedToEngine = false;
};

}  // namespace Rookery::inline Core
