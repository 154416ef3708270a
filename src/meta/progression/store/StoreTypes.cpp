/*
 * Gathers the shop and offer classes behind one call, so that its caller needs none of their
 * headers.
 */
#include "meta/progression/store/StoreTypes.h"

#include "meta/progression/offers/NavBarOfferContainer.h"
#include "meta/progression/offers/OfferView.h"
#include "meta/progression/shop/ShopView.h"

namespace Brackwater {

void RegisterStoreTypes() {
    RegisterTypes<ShopView, ShopButton, ShopGemCurrencySwitcher>();
    RegisterTypes<OfferPack, OfferView, OfferContainer, NavBarOfferContainer>();
}

}  // namespace Brackwater
