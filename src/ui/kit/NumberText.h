#pragma once

#include <string>
#include <string_view>

namespace Brackwater {

/// The nearest whole number, halves away from zero, for a label that counts up or down: 36.5 gives "37".
std::string WholeNumberText(float value);

/// A currency's amount as its bar shows it: the whole number while it is short, and from 100000 on the first three
/// figures with the size after them, cut and never rounded up: "99999", "123K", "12.3M", "2.14B".
std::string BalanceText(double value);

/// The localised term, a space and the number: "Level 12".
std::string NumberedText(std::string_view term, int number);

/// Hours, minutes and seconds of at least two digits each: "30:05:09". What is over reads "00:00:00".
std::string CountdownText(double seconds);

}  // namespace Brackwater
