#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace Playtest {

/// The game did not do, or could not be made to do, what a script or a test asked.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace Playtest
