#pragma once

#include <cstddef>

namespace Engine {

/// How many objects, components, assets, systems and other `Referable`s the process holds. For finding leaks.
size_t LiveReferableCount();

}  // namespace Engine
