#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/text/Localization.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// What a rewarded button promises: the coins that its video pays or, with none, that the goods are free.
inline std::string RewardCaption(int coins, std::string_view freeTerm) {
    return coins > 0 ? fmt::format("+{}", coins) : Localization::Translate(freeTerm);
}

}  // namespace Brackwater
