#include "meta/collection/CollectionTypes.h"

#include "meta/collection/screen/CollectionView.h"
#include "meta/collection/tutor/CollectionCardTutor.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"

namespace Brackwater {

void RegisterCollectionTypes() {
    RegisterTypes<CollectionView, SortedCollection, CardsGroupContainer, CollectionCardTutor>();
    RegisterTypes<UpgradeableCardContainer, UpgradeCardButton>();
    RegisterTypes<UpgradeCardPopup, UpgradeBlock, StarsBlock, UpgradeOrUsePopup>();
}

}  // namespace Brackwater
