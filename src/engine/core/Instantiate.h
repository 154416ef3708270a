#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Engine {

/// Makes a live copy of a template or of a live object, with all below it.
///
/// Described fields are copied at their present values, and references within the tree point to the copies. Nothing
/// else is copied: no subscriptions, no run-time state, no child that is about to be destroyed. `prepare` sees the
/// finished copy before any creation callback runs.
///
/// Under a parent the copy has the original's local pose; without one it joins the active scene at the original's world
/// pose.
Object& Instantiate(const Object& original, Object* parent = nullptr,
                    const std::function<void(Object& copy)>& prepare = {});

/// The same, at a world pose.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation = NoRotation, Object* parent = nullptr);

namespace Detail {
/// Makes `blank`, a new object, a copy of `original` without running any callback.
void CopyTree(const Object& original, Object& blank);

/// The component of `copy` that was made from `original`.
Component& TwinOf(const Component& original, const Object& copy);
}  // namespace Detail

/// These copy the component's object and give the copy of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr, const std::function<void(Object& copy)>& prepare = {}) {
    return static_cast<T&>(Detail::TwinOf(original, Instantiate(original.GetObject(), parent, prepare)));
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, Quat rotation = NoRotation, Object* parent = nullptr) {
    return static_cast<T&>(Detail::TwinOf(original, Instantiate(original.GetObject(), position, rotation, parent)));
}

}  // namespace Engine
