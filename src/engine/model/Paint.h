#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/model/Shape.h"

namespace Engine {

/// A colour that may depend on the side: `color + team * the team's colour`.
struct Paint {
    Vec3 color{0};
    float team = 0;
};

/// Reads "#RRGGBB", "team" or a name, any of them followed by "-dark" or "-light". A name is looked for in each list in
/// turn, then in the shared palette.
std::optional<Paint> FindPaint(std::string_view text, std::span<const ColorNames* const> names);

}  // namespace Engine
