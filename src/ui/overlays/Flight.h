#pragma once

#include "framework/Namespaces.h"
#include "framework/entities/RookNodes.h"

namespace Brackwater {

// A pooled icon or label is an entity of the framework for as long as it flies, so only those in flight are stepped.

inline void BeginFlight(const Component& item) {
    auto* entity = item.GetComponent<RookEntity>();
    RookEngine::AddEntity(entity ? *entity : item.GetObject().AddComponent<RookEntity>());
}

inline void EndFlight(const Component& item) {
    if (auto* entity = item.GetComponent<RookEntity>()) RookEngine::RemoveEntity(*entity);
}

/// The newest first. `visit` may end flights and begin others.
template <class T, class F>
void ForEachInFlight(F visit) {
    const auto& nodes = RookEngine::GetNodes<RookNode<T>>();
    for (int i = nodes.Count() - 1; i >= 0; i = std::min(i, nodes.Count()) - 1) visit(nodes[i].template Get<T>());
}

}  // namespace Brackwater
