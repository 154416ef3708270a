#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Brackwater::TransformExtension {

/// Switches on every direct child.
inline void ActivateAll(Object& parent) {
    for (Object* child : std::vector(parent.Children().begin(), parent.Children().end())) child->SetActive(true);
}

}  // namespace Brackwater::TransformExtension
