/*
 * Reads price lists from remote text and lays them over built-in ones, all or nothing: a list that
 * is malformed or of the wrong length leaves the built-in prices as they were.
 */
#include "meta/collection/RemotePrices.h"

#include "framework/log/A.h"
#include "framework/utils/TextForms.h"

namespace Brackwater {

std::vector<int> ParsePrices(std::string_view list) {
    std::vector<int> prices;
    for (const std::string& entry : Split(list, '|')) {
        const std::optional<int> price = TryParseInt(entry);
        // One bad entry drops the whole list, since a price's position matters: "5|x|9" gives
        // nothing, not {5, 9}.
        if (!price) return {};
        prices.push_back(*price);
    }
    return prices;
}

void OverridePrices(std::vector<int>& prices, std::string_view list, std::string_view goods, std::string_view sender) {
    const std::vector<int> remote = ParsePrices(list);
    if (remote.empty() && !Trim(list).empty()) A::Warning("Can't parse remote config string, please check!", sender);
    // The copy below writes through prices.begin() without growing the vector, so the lengths must
    // match first.
    if (remote.size() != prices.size()) {
        constexpr auto Mismatch =
            "Can't load {} price data from remote config: array lengths mismatch. Loading defaults...";
        return A::Warning(fmt::format(Mismatch, goods), sender);
    }
    // A negative price would read as one of the cost codes.
    std::ranges::transform(remote, prices.begin(), [](int price) { return std::max(price, 0); });
    A::Verbose(fmt::format("Successfully updated {} price data from remote config!", goods), sender);
}

}  // namespace Brackwater
