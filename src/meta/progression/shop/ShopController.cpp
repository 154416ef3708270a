/*
 * Takes a click on a shop item through payment to the granting of its goods. Rewarded items are
 * paid through Payment, gem items from the saved balance, and the rest through the store, whose
 * answer comes back by way of the StoreClient overrides. The paths that grant goods meet in
 * ApplyPurchase, which must therefore run only after payment. Currency is added at once, while its
 * bar waits for the flying icons; boosters are stored as unopened first and opened by a routine.
 */
#include "meta/progression/shop/ShopController.h"

#include "framework/delayed/RookDelayed.h"
#include "framework/log/A.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/progression/Currency.h"
#include "meta/progression/offers/OfferController.h"
#include "meta/progression/store/BoughtBoosters.h"
#include "publisher/Services.h"
#include "ui/kit/payment/Payment.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[ShopController]";
constexpr float SpecialBoostersDelay = 2;

void OpenOffer(const ShopButton& item) {
    auto& offers = The<OfferController>();
    // If the offer can't be shown, the player stays on the shop tab.
    if (!offers.TryShowOffer(item.ProductID())) return;
    offers.Show();
    The<NavBarController>().SwitchInterface(NavBarTarget::Lobby);
}

}  // namespace

ShopController::ShopController() : StoreClient(Tag) {}

void ShopController::OnAdded() {
    Hook(View().OnShopButtonClick, this, &ShopController::HandleShopButtonClick);
    Publisher::Sdk().EventInitialized.Add(this, &ShopController::QuimblyInitializedHandler);
}

void ShopController::QuimblyInitializedHandler() {
    // Without settings from the store there is nothing to compare the items with, so the check is
    // left out.
    if (const auto* settings = ConnectToStore()) CheckProductIDs(*settings);
}

// This only logs, and the shop works the same whatever it finds. Items without an ID are passed
// over, and the first unknown ID ends the check.
void ShopController::CheckProductIDs(const Publisher::QuimblySettings& settings) const {
    size_t found = 0;
    for (const ShopButton* item : View().Buttons()) {
        const std::string& id = item->ProductID();
        if (id.empty()) continue;
        if (!settings.FindProduct(id)) {
            A::Warning(fmt::format("A product with ID [{}] doesn't exist! Aborting shop initialization...", id), Tag);
            return;
        }
        ++found;
    }
    const size_t listed = settings.products.size();
    A::Verbose(fmt::format("Product ID check has been passed! Found {} / {} products", found, listed), Tag);
    // With 5 products listed and 6 items matched, at least two items must share a product.
    if (listed >= found) return;
    A::Warning("Some of the product IDs were found at least twice, probably it duplicates somewhere... Please check!",
               Tag);
}

void ShopController::Show() {
    // Show goes on only without handlers and Hide only with them, so repeated calls of either have
    // no effect.
    if (HasHandlers()) return;
    ScreenController::Show();
    // The order matters: the store is asked for only once the SDK is initialized.
    const bool isInAppEnabled = IsQuimblyInitialized() && Publisher::Sdk().GetStore().IsEnabled();
    View().InitializeButtons(isInAppEnabled, Saved().displayLevelIndex);
}

void ShopController::Hide() {
    if (HasHandlers()) ScreenController::Hide();
}

void ShopController::HandleShopButtonClick(ShopButton& item) {
    A::Verbose(fmt::format("Processing button click with {} kind, which results {} x{}", EnumName(item.ItemKind()),
                           EnumName(item.ItemType()), item.RewardedItemsCountPrimary()),
               Tag);
    if (item.ItemKind() == ShopItemKind::Rewarded) {
        // The goods are granted from the callback once payment is made, not when Pay returns.
        const auto grant = [this, &item](int) { ApplyPurchase(item); };
        Payment{.place = RewardPlace::RewardedShop, .heedsForcedTickets = false, .onPaid = {&item, grant}}.Pay();
    } else if (item.ItemKind() == ShopItemKind::Gem) {
        BuyWithGems(item);
    } else if (item.ItemType() == ShopItemType::OfferPack) {
        OpenOffer(item);
    } else {
        Buy(item.ProductID());
        // Read after Buy, so the buttons are blocked only if an answer is really pending;
        // OnStoreAnswered frees them again.
        View().SetButtonsInteractible(!IsAwaitingStore());
    }
}

void ShopController::BuyWithGems(const ShopButton& item) {
    // With 50 gems, an item at 50 is sold and one at 51 is refused without a message. The gems are
    // taken before the goods are granted.
    if (Saved().gems < item.GemsCost()) return;
    Currency::Gems.Add(-item.GemsCost());
    Currency::Gems.ShowBalance();
    ApplyPurchase(item);
}

// An offer pack's item only leads to the popup, which sells the pack.
const ShopButton* ShopController::FindItem(std::string_view productId) const {
    // The search runs backwards, so of several items with one ID the last is chosen. Hidden items
    // are found as well. An empty ID gives null, and Grant dereferences the result unchecked, so
    // it may be called only for an ID that Sells accepts.
    const auto& items = View().Buttons();
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const ShopButton* item) {
        return item->ProductID() == productId && item->ItemType() != ShopItemType::OfferPack;
    });
    return found != items.rend() && !productId.empty() ? found->Get() : nullptr;
}

void ShopController::ApplyPurchase(const ShopButton& item) {
    switch (item.ItemType()) {
        case ShopItemType::Coins: GrantCurrency(Currency::Coins, "Coins", item); break;
        case ShopItemType::Tickets: GrantCurrency(Currency::Tickets, "Tickets", item); break;
        case ShopItemType::Gems: GrantCurrency(Currency::Gems, "Gems", item); break;
        case ShopItemType::Boosters: GrantBoosters(item.RewardedItemsCountSecondary(), 0); break;
        case ShopItemType::Special:
            A::Verbose("Special Offer purchased!", Tag);
            GrantCurrency(Currency::Coins, "Coins", item);
            GrantBoosters(item.RewardedItemsCountSecondary(), SpecialBoostersDelay);
            break;
        // Reached by packs priced in gems or videos; in-app ones go to OpenOffer straight from the
        // click.
        case ShopItemType::OfferPack: OpenOffer(item); break;
    }
    // Comes last, since the goods may themselves be tickets or gems, which change what the tiles
    // show.
    View().UpdatePayments();
}

void ShopController::GrantCurrency(const Currency& currency, std::string_view name, const ShopButton& item) {
    const int amount = item.RewardedItemsCountPrimary();
    A::Verbose(fmt::format("{} x{} purchased!", name, amount), Tag);
    currency.Add(amount);
    // Listed before the flight starts, so that its end finds the currency here. If gems are bought
    // while coins still fly, both are listed and both bars are updated when the gems land.
    _inFlight.push_back(&currency);
    currency.Fly(amount, item.GetPosition()).OnComplete({this, &ShopController::ShowBalances});
}

// Only the last flight reports its end, so it stands for those before it.
void ShopController::ShowBalances() {
    // The list is emptied before the loop, so each batch is shown once and a later purchase starts
    // a new one.
    for (const Currency* currency : std::exchange(_inFlight, {})) currency->ShowBalance();
}

void ShopController::GrantBoosters(int count, float openDelay) {
    A::Verbose(fmt::format("Boosters x{} purchased!", count), Tag);
    // Stored before any delay, because the routine opens whatever is unopened by the time it runs.
    BoostersController::AddUnopened(Catalogue().GetRandomBoosters(count));
    // A plain booster purchase passes 0 and opens at once; a special one passes 2, as its coins
    // are sent flying first.
    if (openDelay <= 0) return OpenBoosters();
    RookDelayed::Call(this, openDelay, &ShopController::OpenBoosters);
}

void ShopController::OpenBoosters() {
    Routines::Start(this, OpenBoughtBoosters());
}

}  // namespace Brackwater
