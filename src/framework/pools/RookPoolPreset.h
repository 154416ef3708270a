#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Pools {

struct RookPoolItem {
    Ref<Object> prefab;  // with a `RookPoolable` on its root
    int initialSize = 0;
    bool isGrow = false;
    bool isLimitCapacity = false;
    int maxCapacity = 0;  // of all objects ever made, the initial ones included

    DESCRIBE(RookPoolItem, void, FIELDS(prefab, initialSize, isGrow, isLimitCapacity, maxCapacity))
};

/// The templates to pool, with their sizes.
class RookPoolPreset : public Asset {
public:
    std::vector<RookPoolItem> items;

    DESCRIBE(RookPoolPreset, Asset, FIELDS(items))
};

}  // namespace Rookery::inline Pools
