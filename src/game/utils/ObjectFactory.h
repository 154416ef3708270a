#pragma once

#include "engine/assets/Resources.h"
#include "framework/Namespaces.h"

/// Creates objects from the templates of the resource folders. A missing template is reported and gives null.
namespace Brackwater::ObjectFactory {

/// A copy of the template that was loaded from `path`, at its own local pose under the parent.
Object* CreateFrom(const Object* original, std::string_view path, Object* parent);

/// The copy itself for `Object`; otherwise its component `T`, or the first one below it.
template <class T>
T* PartOf(Object* copy) {
    if constexpr (std::same_as<T, Object>) {
        return copy;
    } else {
        return copy ? copy->GetComponentInChildren<T>(Include::Inactive) : nullptr;
    }
}

template <class T = Object>
T* Create(std::string_view path, Object* parent = nullptr) {
    return PartOf<T>(CreateFrom(Resources::Load(path), path, parent));
}

/// The same on a later frame; not if the owner has gone by then.
template <class T = Object>
void CreateAsync(const Referable* owner, std::string path, Callback<T*> callback = {}, Ref<Object> parent = {}) {
    Resources::LoadAsync(owner, path,
                         [=](Object* original) { callback(PartOf<T>(CreateFrom(original, path, parent))); });
}

}  // namespace Brackwater::ObjectFactory
