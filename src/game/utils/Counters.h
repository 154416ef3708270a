#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brackwater {

/// Adds to a balance or a counter and stops at the limits of an int, since a stored or remote number can be anything.
inline void AddTo(int& counter, int amount) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, Limits::min(), Limits::max()));
}

}  // namespace Brackwater
