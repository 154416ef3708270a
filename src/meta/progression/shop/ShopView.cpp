/*
 * Decides which shop items can be seen and keeps their prices and icons in step with the player's
 * balance. InitializeButtons applies the remote switches, sets up each item, then refreshes
 * payments and lays out the shelves, in that order, because a header depends on which items are
 * left active. Clicks from the tiles are forwarded to one event of the view, so a listener needn't
 * know the tiles.
 */
#include "meta/progression/shop/ShopView.h"

#include "engine/host/StoredSettings.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "publisher/Services.h"

namespace Brackwater {
namespace {

// A stored key named after the product takes the item off sale, and so do disabled offers if it
// has a pack.
bool IsWithdrawn(const ShopButton& item) {
    return StoredSettings::HasKey(item.ProductID()) || (item.GetOfferPack() && !Remote().OffersAB.useOffers);
}

bool HasItemsOnSale(const Object& grid) {
    // A grid that is switched off counts as empty even if its items are active.
    return grid.IsActiveSelf() && std::ranges::any_of(grid.Children(), &Object::IsActiveSelf);
}

}  // namespace

void ShopGemCurrencySwitcher::Switch(bool hasGems) const {
    for (Object* object : _remotelyEnabled) object->SetActive(hasGems);
    for (Object* object : _remotelyDisabled) object->SetActive(!hasGems);
}

void ShopView::OnCreate() {
    FadingView::OnCreate();
    for (ShopButton* item : _buttons) Forward(item->OnShopButtonClick, OnShopButtonClick);
}

void ShopView::InitializeButtons(bool isInAppEnabled, int level) {
    if (_shopGemCurrencySwitcher) _shopGemCurrencySwitcher->Switch(Remote().GemCurrency.IsEnabled);
    boostersGrid->GetObject().SetActive(Remote().BoostersAB.useBoostersForUpgrades);

    for (ShopButton* item : _buttons) {
        item->Initialize(level);
        if (item->ItemKind() == ShopItemKind::InApp) {
            item->SetActive(isInAppEnabled);
            if (isInAppEnabled) item->SetPrice(Publisher::Sdk().GetStore().GetLocalizedPrice(item->ProductID()));
        }
        // Comes after the in-app switch, which would otherwise turn a withdrawn item back on.
        if (IsWithdrawn(*item)) item->SetActive(false);
    }
    UpdatePayments();
    LayOutShelves();
}

void ShopView::LayOutShelves() {
    // Stops at the shorter list, so a grid or header without a partner is left alone.
    for (size_t i = 0; i < std::min(grids.size(), headers.size()); ++i) {
        headers[i]->SetActive(HasItemsOnSale(grids[i]->GetObject()));
    }
    // The table is arranged only after the headers are switched, and the scroll position is reset
    // on the finished layout.
    table->Reposition();
    scrollView->ResetPosition();
}

void ShopView::UpdatePayments() {
    for (ShopButton* item : _buttons) {
        if (item->ItemKind() != ShopItemKind::InApp) item->SwitchRewardForTicketsState(Saved().tickets > 0);
        if (item->ItemKind() == ShopItemKind::Gem) item->UpdateGemsCost(Saved().gems);
    }
}

void ShopView::SetButtonsInteractible(bool isInteractible) {
    for (ShopButton* item : _buttons) item->SetInteractible(isInteractible);
}

}  // namespace Brackwater
