/*
 * Registers the collection's component and data types with the engine, grouped by feature. A new
 * type needs both its header included here and its name in one of the lists below.
 */
#include "meta/collection/CollectionTypes.h"

#include "meta/collection/army/UnitUpgrade.h"
#include "meta/collection/boosters/BoosterOverview.h"
#include "meta/collection/boosters/BoosterPreview.h"
#include "meta/collection/boosters/BoosterRewardView.h"
#include "meta/collection/boosters/BoosterTimer.h"
#include "meta/collection/boosters/Boosters.h"
#include "meta/collection/boosters/BoostersView.h"
#include "meta/collection/merge/MergePopup.h"
#include "meta/collection/screen/CollectionView.h"
#include "meta/collection/tutor/CollectionCardTutor.h"
#include "meta/collection/upgrade/CardUpgrades.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"

namespace Brackwater {

// Keeps no record of having run, so a second call would repeat every registration.
void RegisterCollectionTypes() {
    RegisterTypes<CollectionView, SortedCollection, CardsGroupContainer, CollectionCardTutor>();
    RegisterTypes<UpgradeableCardContainer, UpgradeCardButton>();
    RegisterTypes<UpgradeCardPopup, UpgradeBlock, StarsBlock, UpgradeOrUsePopup, CardUpgrades>();
    RegisterTypes<UnitUpgrade, UpgradeButton, MergePopup, MergePage>();
    // The boosters take two lists: this one has the packs and their rewards, the next one the
    // components that show them.
    RegisterTypes<PresetBooster, RandomBooster, BoosterData, CardBoosterReward, MoneyBoosterReward>();
    RegisterTypes<BoostersView, BoosterPreview, BoosterContainer, BoosterRewardView, BoosterOverview, BoosterTimer>();
}

}  // namespace Brackwater
