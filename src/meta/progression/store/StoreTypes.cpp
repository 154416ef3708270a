#include "meta/progression/store/StoreTypes.h"

#include "meta/progression/offers/NavBarOfferContainer.h"
#include "meta/progression/shop/ShopButton.h"

namespace Brackwater {

void RegisterStoreTypes() {
    RegisterTypes<ShopButton>();
    RegisterTypes<OfferPack, NavBarOfferContainer>();
}

}  // namespace Brackwater
