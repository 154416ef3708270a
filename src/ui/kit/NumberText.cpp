#include "ui/kit/NumberText.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

namespace Brackwater {

std::string WholeNumberText(float value) {
    return fmt::format("{:.0f}", std::round(value) + 0.0f);  // the sum turns -0 into 0
}

std::string CountdownText(double seconds) {
    const auto whole = int64_t(seconds > 0 ? seconds : 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Brackwater
