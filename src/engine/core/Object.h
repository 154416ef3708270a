#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Describe.h"

namespace Engine {

class Component;

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at objects that are switched off.
enum class Include { Active, Inactive };

/// A node of a scene or of a template: a name, a transform, components and children.
///
/// The objects of a template are inert: they can be read and their components called, but they are never active and
/// get no callbacks. `Instantiate` makes a live copy of a template or of a live object.
class Object final : public Referable {
public:
    /// An empty, active object; without a parent it joins the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Unique within a launch, and rising in order of creation.
    int Id() const { return _id; }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Life

    /// Switched on, as is every object above it.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    bool IsTemplate() const { return _isTemplate; }

    /// Takes effect at the end of the frame, for this object and all that is then below it.
    void Destroy();
    void DestroyAfter(float seconds);

    /// `Destroy` has been called on this very object.
    bool IsDoomed() const { return _isDoomed; }

    // Tree

    /// Null only for the root of a scene or of a template.
    Object* Parent() const { return _parent; }
    Object& Root();

    /// A null parent stands for the root of the object's scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);

    /// Valid until a child is added or moved; copy it for a walk that does either.
    std::span<Object* const> Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    int SiblingIndex() const;

    /// This object is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    /// Follows names of children joined by "/".
    Object* Find(std::string_view path) const;

    /// The descendant of that name that is the fewest levels down.
    Object* FindDescendant(std::string_view name) const;

    /// The names from the root down to this object, for messages.
    std::string Path() const;

    /// Calls `visit` on this object and all below it, parents first. It must not change the tree.
    template <class F>
    void Visit(F&& visit, Include include = Include::Inactive) {
        visit(*this);
        for (Object* child : _children) {
            if (include == Include::Inactive || child->_isActiveSelf) child->Visit(visit, include);
        }
    }

    // Transform

    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }

    /// The product of the scales from the root down, axis by axis. There is no shear.
    Vec3 WorldScale() const { return WorldPose().scale; }
    Mat4 WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// A point of this object's space in the world, and back.
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` is a component type or an interface; derived types match.

    /// On an active object the new component's creation callbacks run inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    std::span<Component* const> Components() const { return _components; }
    Component* GetComponent(const TypeInfo& type) const;

    template <class T>
    T* GetComponent() const {
        if constexpr (Described<T> && std::derived_from<T, Component>) {
            return Detail::knownType<T> ? static_cast<T*>(GetComponent(*Detail::knownType<T>)) : nullptr;
        } else {
            for (Component* component : _components) {
                if (T* match = dynamic_cast<T*>(component)) return match;
            }
            return nullptr;
        }
    }

    /// The first on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Include include = Include::Active) const {
        if (T* match = GetComponent<T>()) return match;
        for (const Object* child : _children) {
            if (include == Include::Active && !child->_isActiveSelf) continue;
            if (T* match = child->GetComponentInChildren<T>(include)) return match;
        }
        return nullptr;
    }

    /// All on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::Active) {
        std::vector<T*> matches;
        const auto collect = [&](Object& object) {
            for (Component* component : object._components) {
                if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
            }
        };
        Visit(collect, include);
        return matches;
    }

    /// The first on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* object = this; object; object = object->_parent) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// Calls the described method of that name on each component that has one; false when none has.
    bool SendMessage(std::string_view method);

    DESCRIBE(Object, void,
             PROPERTIES(Name, IsActive, IsActiveSelf, Position, LocalPosition, LocalScale, Parent, _children))

private:
    friend class ObjectStore;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    Object() = default;

    const Pose& WorldPose() const {
        if (_isWorldStale) UpdateWorldPose();
        return _world;
    }
    void UpdateWorldPose() const;
    void MarkMoved();
    void Link(Object* parent);

    mutable Pose _world;
    mutable bool _isWorldStale = true;
    mutable bool _hasFreshChild = false;  // may be true when none is; never false when one is
    bool _isActive = false;
    bool _isActiveSelf = true;
    bool _isTemplate = false;
    bool _isDoomed = false;
    bool _isDying = false;  // its last callbacks are running
    Layer _layer = Layer::Default;
    Pose _local;
    Object* _parent = nullptr;
    std::vector<Object*> _children;       // owned
    std::vector<Component*> _components;  // owned
    int _id = 0;
    int _timesSwitchedOff = 0;
    std::string _name;
    std::string _tag;
};

}  // namespace Engine
