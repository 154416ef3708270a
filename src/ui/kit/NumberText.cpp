#include "ui/kit/NumberText.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

#include "engine/text/Localization.h"

namespace Brackwater {

std::string WholeNumberText(float value) {
    return fmt::format("{:.0f}", std::round(value) + 0.0f);  // the sum turns -0 into 0
}

std::string NumberedText(std::string_view term, int number) {
    return fmt::format("{} {}", Engine::Localization::Translate(term), number);
}

std::string CountdownText(double seconds) {
    const auto whole = int64_t(seconds > 0 ? seconds : 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Brackwater
