#include "meta/collection/RemotePrices.h"

#include "framework/utils/TextForms.h"

namespace Brackwater {

std::vector<int> ParsePrices(std::string_view list) {
    std::vector<int> prices;
    for (const std::string& entry : Split(list, '|')) {
        const std::optional<int> price = TryParseInt(entry);
        if (!price) return {};
        prices.push_back(*price);
    }
    return prices;
}

}  // namespace Brackwater
