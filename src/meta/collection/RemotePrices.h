#pragma once

#include <string_view>
#include <vector>

namespace Brackwater {

/// The prices of a remote list, which joins them by "|". Empty when any of them is no whole number.
std::vector<int> ParsePrices(std::string_view list);

}  // namespace Brackwater
