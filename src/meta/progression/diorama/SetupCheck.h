#pragma once

#include "engine/core/Component.h"
#include "framework/log/A.h"

namespace Brackwater {

/// The message for a link that a diorama's template lacks.
inline std::string NotSetOn(std::string_view what, const Component& component) {
    return fmt::format("{} not set on {}, please check!", what, component.GetObject().Name());
}

}  // namespace Brackwater
