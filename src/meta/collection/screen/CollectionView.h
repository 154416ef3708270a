#pragma once

#include "meta/collection/screen/SortedCollection.h"
#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

class CollectionCardTutor;
class MergePopup;
class UpgradeCardPopup;
class UpgradeOrUsePopup;

/// The Cards tab: one of several layouts, and the popups that open over it.
class CollectionView : public ScreenView {
public:
    Ref<UIWidget> background;  // fades, with the layouts in it
    std::vector<Ref<SortedCollection>> sortedCollectionVariants;
    Ref<SortedCollection> sortedCollection;  // the one that is on
    Ref<Object> locker;                      // takes every touch while it is on
    Ref<UpgradeableCardContainer> upgradeableCardContainerPrefab;
    Ref<CollectionCardTutor> collectionCardTutor;

    MergePopup& GetMergePopup() const { return *_mergePopup; }
    UpgradeCardPopup& GetUpgradeCardPopup() const { return *_upgradeCardPopup; }
    UpgradeOrUsePopup& GetUpgradeOrUsePopup() const { return *_upgradeOrUsePopup; }

    void Show() override;
    void Hide() override;
    void UpdateVisual() override;
    void ResetPosition() { sortedCollection->Reposition(false); }

    /// An index out of range stands for the first.
    void SetSortedCollectionVariant(int id);
    void SetNewBestDeckEffectVisible(bool isVisible);

    DESCRIBE(CollectionView, ScreenView,
             FIELDS(background, sortedCollectionVariants, sortedCollection, locker, upgradeableCardContainerPrefab,
                    collectionCardTutor, _mergePopup, _upgradeCardPopup, _upgradeOrUsePopup))

private:
    Ref<MergePopup> _mergePopup;
    Ref<UpgradeCardPopup> _upgradeCardPopup;
    Ref<UpgradeOrUsePopup> _upgradeOrUsePopup;
    TweenSlot _tweenBgAlpha;
    TweenSlot _tweenBestDeckEffect;
};

}  // namespace Brackwater
