#pragma once

#include <optional>

#include "engine/host/DateTime.h"
#include "meta/progression/offers/OfferView.h"
#include "meta/progression/store/StoreClient.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// Sells the offer packs, and keeps their clocks: `if (offers.TryShowOffer(id)) offers.Show();`.
class OfferController : public ScreenController<OfferView>, public IExecuteSystem, public StoreClient {
public:
    OfferController() : StoreClient("[OfferController]") {}

    /// The first check starts the pack's clock. A pack without a timer, or an unknown one, never expires.
    static bool CheckOfferIsExpired(const OfferPack& pack);
    bool CheckOfferIsExpired(std::string_view productId) const;

    /// Prepares the popup of that pack. False when there is none.
    bool TryShowOffer(std::string_view productId);

    /// Only while the store is ready.
    void Show() override;
    void Hide() override;

    void Execute() override;
    void OnInitializeFailure(Publisher::InitializationFailureReason reason) override;

    DESCRIBE(OfferController, ScreenControllerBase)

private:
    void OnAdded() override;
    void BuyButtonHandler();
    void UpdateTimer();

    bool Sells(std::string_view productId) const override { return View().HasOffer(productId); }
    void Grant(std::string_view productId) override { ApplyOfferPack(*View().FindOffer(productId)); }
    void ApplyOfferPack(OfferContainer& offer);
    Routine PresentGoods(Ref<OfferContainer> offer);

    std::optional<DateTime> _endOfferTime;  // of the pack on show, if it has a timer
};

}  // namespace Brackwater
