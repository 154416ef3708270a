/*
 * Fades the collection screen in and out and chooses which of its layouts is on.
 * SetSortedCollectionVariant points sortedCollection at one layout and switches the others off;
 * repositioning and the best deck effect then go through that pointer, so it has to be set before
 * they are used. Show puts away both card popups and reports the visit.
 */
#include "meta/collection/screen/CollectionView.h"

#include "framework/extensions/ListExtension.h"
#include "game/analytics/StatsWrapper.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"
#include "publisher/Services.h"

namespace Brackwater {
namespace {

constexpr float ShowSeconds = 0.3f;
constexpr float HideSeconds = 0.2f;
constexpr float HiddenEffectScale = 0.01f;

}  // namespace

void CollectionView::Show() {
    _upgradeOrUsePopup->Hide();
    ScreenView::Show();
    _tweenBgAlpha = DoAlpha(*background, 0, 1, ShowSeconds).SetEase(Ease::OutSine);
    _upgradeCardPopup->GetObject().SetActive(false);
    StatsWrapper::Track(TrackId::ShowCardsUpgrades);
    Publisher::Sdk().GetAnalytics().TrackCustomEvent("ShowCardsUpgrades");
}

void CollectionView::Hide() {
    RemoveHandlers();
    // The object is switched off only when the fade ends; doing it at once would cut the fade
    // short. The handlers are already gone by then, from the start of the fade.
    _tweenBgAlpha = DoAlpha(*background, 0, HideSeconds).SetEase(Ease::InSine).OnComplete([this] { SetActive(false); });
}

void CollectionView::UpdateVisual() {
    ScreenView::UpdateVisual();
    sortedCollection->Reposition(true);
}

void CollectionView::SetSortedCollectionVariant(int id) {
    // With three layouts, an id of 7 falls back to 0, so the list must hold at least one.
    sortedCollection = sortedCollectionVariants[ListExtension::HasIndex(sortedCollectionVariants, id) ? id : 0];
    for (SortedCollection* layout : sortedCollectionVariants) layout->GetObject().SetActive(layout == sortedCollection);
}

void CollectionView::SetNewBestDeckEffectVisible(bool isVisible) {
    UIWidget& effect = sortedCollection->NewBestDeckVisualEffect();
    if (isVisible) {
        effect.GetObject().SetActive(true);
        _tweenBestDeckEffect = DoScale(effect, Vec3(1), ShowSeconds).SetEase(Ease::OutBack);
    } else {
        // The lambda holds the effect itself, so the layout where the shrinking began is the one
        // switched off, even if another is chosen meanwhile.
        _tweenBestDeckEffect = DoScale(effect, Vec3(HiddenEffectScale), HideSeconds).OnComplete([&effect] {
            effect.GetObject().SetActive(false);
        });
    }
}

}  // namespace Brackwater
