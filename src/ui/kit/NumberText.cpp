#include "ui/kit/NumberText.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/Localization.h"

namespace Brackwater {

std::string WholeNumberText(float value) {
    return fmt::format("{:.0f}", std::round(value) + 0.0f);  // the sum turns -0 into 0
}

std::string BalanceText(double value) {
    constexpr int64_t LeastShortened = 100'000;  // six figures no longer read at the least text size in a bar
    constexpr size_t Figures = 3;
    constexpr std::pair<size_t, std::string_view> Sizes[] = {
        {9, "number_billion"}, {6, "number_million"}, {3, "number_thousand"}};

    const auto whole = int64_t(std::llround(value));
    if (std::abs(whole) < LeastShortened) return fmt::format("{}", whole);

    // The largest size that leaves a whole part: 12345678 is 12.345678 millions, and shows as 12.3M.
    const std::string digits = fmt::format("{}", std::abs(whole));
    const auto [zeros, term] =
        *std::ranges::find_if(Sizes, [&](const auto& size) { return digits.size() > size.first; });
    const size_t wholeDigits = digits.size() - zeros;
    std::string fraction = digits.substr(wholeDigits, Figures - std::min(wholeDigits, Figures));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{}{}{}{}{}", whole < 0 ? "-" : "", digits.substr(0, wholeDigits), fraction.empty() ? "" : ".",
                       fraction, Engine::Localization::Translate(term));
}

std::string NumberedText(std::string_view term, int number) {
    return fmt::format("{} {}", Engine::Localization::Translate(term), number);
}

std::string CountdownText(double seconds) {
    const auto whole = int64_t(seconds > 0 ? seconds : 0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Brackwater
