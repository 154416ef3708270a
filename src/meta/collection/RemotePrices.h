#pragma once

#include <string_view>
#include <vector>

namespace Brackwater {

/// The prices of a remote list, which joins them by "|". Empty when any of them is no whole number.
std::vector<int> ParsePrices(std::string_view list);

/// Puts a remote list in place of the built-in prices, if it has as many. Either way it logs that, naming the `goods`.
void OverridePrices(std::vector<int>& prices, std::string_view list, std::string_view goods, std::string_view sender);

}  // namespace Brackwater
