#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Utils::RookRandom {

/// Both bounds can come out, each half as often as a value between them. Random::Range is the uniform one.
int Range(int lower, int upper);
float Range(float lower, float upper);
/// From x to y.
float Range(Vec2 bounds);

/// 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string GetGuidDefault();
/// The seconds since 1970 and two random numbers, joined by "-".
std::string GetGuid();

}  // namespace Rookery::inline Utils::RookRandom
