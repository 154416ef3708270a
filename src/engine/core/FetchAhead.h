#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

/// Walks a list of pointers by index, asking the processor to fetch the target a few places ahead meanwhile: in a large
/// battle the targets no longer fit its cache, and such a walk waits on memory more than it works.
///
/// The first `count` places are visited; the list may grow during the walk, and a place may be null.
template <class List, class F>
void WalkFetchingAhead(const List& list, size_t count, F&& visit) {
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) __builtin_prefetch(std::to_address(list[i + Ahead]));
        visit(list[i]);
    }
}

}  // namespace Engine
