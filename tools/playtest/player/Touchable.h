#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Playtest {

/// The pixel in the middle of a target, if a touch there would reach it: it is visible and nothing covers it.
std::optional<Engine::Vec2> TouchPointOf(std::string_view target);
std::optional<Engine::Vec2> TouchPointOf(const Engine::Object& object);

/// Such a pixel for everything on the screen that takes touches.
std::vector<Engine::Vec2> AllTouchPoints();

}  // namespace Playtest
