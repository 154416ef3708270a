#pragma once

#include <vector>

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class BaseBooster;
class BaseBoosterReward;

/// One reward of an opening, with the quantity that it drew: 0 for one that is not a card.
struct DealtReward {
    Ref<BaseBoosterReward> reward;
    int quantity = 0;

    bool operator==(const DealtReward&) const = default;

    DESCRIBE(DealtReward, void, FIELDS(reward, quantity))
};

using DealtRewards = std::vector<DealtReward>;

/// A booster with the rewards of its opening. They are drawn once, when the booster is won, and kept with it until
/// they are granted, so that a booster opened after the game has ended gives what it would have given.
struct DealtBooster {
    Ref<BaseBooster> booster;
    DealtRewards rewards;

    bool operator==(const DealtBooster&) const = default;

    DESCRIBE(DealtBooster, void, FIELDS(booster, rewards))
};

}  // namespace Brackwater
