#pragma once

#include "framework/pools/RookPoolContainer.h"
#include "framework/utils/RookEnum.h"

/// The launch's pools of ready-made objects, by the names of their templates.
namespace Rookery::inline Pools::RookPool {

/// Where the holders of later pools are put.
void SetParent(Object* parent);
void Add(const RookPoolItem& item);

const std::vector<std::unique_ptr<RookPoolContainer>>& Containers();
RookPoolContainer* GetContainer(const RookEnum::Name& name);

/// Null for an unknown name and from an exhausted pool.
Object* Get(const RookEnum::Name& name, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {});

template <class T>
T* Get(const RookEnum::Name& name, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {}) {
    const Object* object = Get(name, position, rotation);
    return object ? object->GetComponent<T>() : nullptr;
}

std::vector<std::string> GetPoolNames();

/// Of the pools whose objects have that component.
template <class T>
std::vector<std::string> GetPoolNames() {
    std::vector<std::string> names;
    for (const auto& container : Containers()) {
        if (container->Has<T>()) names.push_back(container->Name());
    }
    return names;
}

/// Logs how many objects each pool has made.
void DebugInfo();

}  // namespace Rookery::inline Pools::RookPool
