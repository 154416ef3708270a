#pragma once

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The tuning of the hand, the diorama reward and the unlocks. Levels are shown level numbers.
class GameplaySettings : public Asset {
public:
    float dragActivationYOffsetInPercents =
        0.1f;  // of the screen's height: dragged up this far, a card leaves the hand
    float cardPopupDuration = 0.5f;
    float cardSelectDuration = 0.5f;
    float cardSelectionOffset = 250;   // UI units
    int dioramaCoinsReward = 1;        // for each surviving unit
    int dioramaCoinsDenomination = 1;  // carried by one flying icon
    int levelToShowUnitUpgrade = 7;
    int levelToShowCardCollection = 21;
    int levelToShowShop = 1;
    int upgradeLevelToShowRewarded = 3;  // from this upgrade level on, a ticket or a video can stand in for coins

    DESCRIBE(GameplaySettings, Asset,
             FIELDS(dragActivationYOffsetInPercents, cardPopupDuration, cardSelectDuration, cardSelectionOffset,
                    dioramaCoinsReward, dioramaCoinsDenomination, levelToShowUnitUpgrade, levelToShowCardCollection,
                    levelToShowShop, upgradeLevelToShowRewarded))
};

}  // namespace Brackwater
