#pragma once

#include <vector>

#include "meta/progression/shop/ShopView.h"
#include "meta/progression/store/StoreClient.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

struct Currency;

/// The Shop tab: it takes a video, a ticket, gems or real money for an item, and grants the item's goods.
class ShopController : public ScreenController<ShopView>, public StoreClient {
public:
    ShopController();

    void Show() override;
    void Hide() override;

    DESCRIBE(ShopController, ScreenControllerBase)

private:
    void OnAdded() override;
    void QuimblyInitializedHandler();
    void CheckProductIDs(const Publisher::QuimblySettings& settings) const;

    void HandleShopButtonClick(ShopButton& item);
    void BuyWithGems(const ShopButton& item);
    void ApplyPurchase(const ShopButton& item);
    void GrantCurrency(const Currency& currency, std::string_view name, const ShopButton& item);
    void GrantBoosters(int count, float openDelay);
    void OpenBoosters();
    void ShowBalances();

    const ShopButton* FindItem(std::string_view productId) const;
    bool Sells(std::string_view productId) const override { return FindItem(productId); }
    void Grant(std::string_view productId) override { ApplyPurchase(*FindItem(productId)); }
    void OnStoreAnswered() override { View().SetButtonsInteractible(true); }

    std::vector<const Currency*> _inFlight;  // whose bars wait for their icons
};

}  // namespace Brackwater
