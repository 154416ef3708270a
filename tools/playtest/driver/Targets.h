#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {
class Object;
}

namespace Playtest {

/// The pixel, from the bottom left, in the middle of a widget or of a thing on the field. Nothing while the player
/// cannot see that spot: it is switched off, transparent, scrolled out of its window or off the screen. Being covered
/// does not count.
std::optional<Engine::Vec2> VisibleCenterOf(const Engine::Object& object);

/// The same for a target as a script writes it: a path, or a pixel "X,Y" from the top left.
std::optional<Engine::Vec2> VisibleCenterOf(std::string_view target);

}  // namespace Playtest
