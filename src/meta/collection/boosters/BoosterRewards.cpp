/*
 * Names card rewards and picks them out of a mixed list.
 */
#include "meta/collection/boosters/BoosterRewards.h"

#include "game/catalogue/EntitiesRegistry.h"

namespace Brackwater {

std::string CardBoosterReward::DisplayName() const {
    const std::string name = BaseBoosterReward::DisplayName();
    return name.empty() ? "card_" + UniversalKeyOf(_reward) : name;
}

CardBoosterReward* AsCardReward(BaseBoosterReward* reward) {
    // The cast gives null for a null reward too, and callers can dereference Reward() on any
    // result that is not null.
    auto* cards = dynamic_cast<CardBoosterReward*>(reward);
    return cards && cards->Reward() ? cards : nullptr;
}

}  // namespace Brackwater
