#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Extensions {

namespace GameObjectExtension {

/// Runs the creation steps of an object that is to stay hidden.
void AwakeAndDeactivate(Object& object);

bool HasOrIsChildOfTag(const Object& object, std::string_view tag);
bool IsChildOfTag(const Object& object, std::string_view tag);

template <class T>
bool HasOrIsChildOfComponent(const Object& object) {
    return object.GetComponentInParent<T>() != nullptr;
}

template <class T>
bool IsChildOfComponent(const Object& object) {
    return object.Parent() && HasOrIsChildOfComponent<T>(*object.Parent());
}

/// The first on this object or above it, passing over objects that are not active.
template <class T>
T* GetComponentInParentExtended(const Object& object, Include include = Include::Active) {
    for (const Object* level = &object; level; level = level->Parent()) {
        T* match = level->GetComponent<T>();
        if (match && (level->IsActive() || include == Include::Inactive)) return match;
    }
    return nullptr;
}

/// Those below the object, without its own.
template <class T>
std::vector<T*> GetOnlyComponentsInChildren(Object& object, Include include = Include::Active) {
    std::vector<T*> matches = object.GetComponentsInChildren<T>(include);
    std::erase(matches, object.GetComponent<T>());
    return matches;
}

template <class T>
T* GetOnlyComponentInChildren(Object& object, Include include = Include::Active) {
    const std::vector<T*> matches = GetOnlyComponentsInChildren<T>(object, include);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace GameObjectExtension

namespace ComponentExtension {

enum class CopyMode { Add, AddIfMissing };

template <class T>
T* GetComponentInParentExtended(const Component& component, Include include = Include::Active) {
    return GameObjectExtension::GetComponentInParentExtended<T>(component.GetObject(), include);
}

template <class T>
std::vector<T*> GetOnlyComponentsInChildren(const Component& component, Include include = Include::Active) {
    return GameObjectExtension::GetOnlyComponentsInChildren<T>(component.GetObject(), include);
}

template <class T>
T* GetOnlyComponentInChildren(const Component& component, Include include = Include::Active) {
    return GameObjectExtension::GetOnlyComponentInChildren<T>(component.GetObject(), include);
}

/// Copies the described fields that both have.
void CopyFields(Component& from, Component& to);

/// Copies a component onto another object. A new one has been created by the time it gets the values.
template <std::derived_from<Component> T>
T& CopyTo(T& source, Object& to, CopyMode mode = CopyMode::AddIfMissing, bool removeOriginal = false) {
    T* target = mode == CopyMode::AddIfMissing ? to.GetComponent<T>() : nullptr;
    if (!target) target = static_cast<T*>(&to.AddComponent(source.GetType()));
    CopyFields(source, *target);
    if (removeOriginal) source.DestroyComponent();
    return *target;
}

}  // namespace ComponentExtension

namespace TransformExtension {

/// Destroys every child.
void Clear(Object& parent);

}  // namespace TransformExtension
}  // namespace Rookery::inline Extensions
