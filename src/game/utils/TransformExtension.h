#pragma once

#include "framework/extensions/ObjectExtension.h"

namespace Brackwater::TransformExtension {

using Rookery::TransformExtension::Clear;

/// Switches on every direct child.
inline void ActivateAll(Object& parent) {
    for (Object* child : std::vector(parent.Children().begin(), parent.Children().end())) child->SetActive(true);
}

}  // namespace Brackwater::TransformExtension
