#pragma once

#include "battle/units/matching/UnitsMatchRules.h"
#include "engine/assets/Asset.h"

namespace Brackwater {

/// What one data-driven card becomes on units that already have something: the first rule that matches names the card.
class IngameMergeRule : public Asset {
public:
    std::string cardUnitversalKey;
    std::vector<UnitsMatchRules> matchingRules;

    DESCRIBE(IngameMergeRule, Asset, FIELDS(cardUnitversalKey, matchingRules))
};

}  // namespace Brackwater
