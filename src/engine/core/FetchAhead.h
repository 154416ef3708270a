#pragma once

#include <cstddef>
#include <cstdint>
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
        if (i + Ahead < count) {
            // Two lines: what a step reads lies mostly in the first hundred bytes or so of its target. Counted as a
            // number, since the target may be null or smaller; a fetch never faults.
            const auto address = reinterpret_cast<uintptr_t>(std::to_address(list[i + Ahead]));
            __builtin_prefetch(reinterpret_cast<const void*>(address));
            __builtin_prefetch(reinterpret_cast<const void*>(address + 64));
        }
        visit(list[i]);
    }
}

}  // namespace Engine
