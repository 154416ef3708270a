/*
 * Shows a pack's popup with its price and countdown, starts the purchase, and hands over the
 * goods. TryShowOffer must pick a pack before Show, which does nothing without a current one. A
 * buy click goes to the store client, and Grant leads to ApplyOfferPack, which stores the goods
 * first and only then starts the coroutine that shows them. The stored settings hold both the
 * start of a pack's clock and the mark that it was bought.
 */
#include "meta/progression/offers/OfferController.h"

#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/progression/Currency.h"
#include "meta/progression/store/BoughtBoosters.h"
#include "publisher/Services.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr float FlightSeconds = 1;
constexpr float PauseSeconds = 0.5f;

struct Sum {
    const Currency& currency;
    int amount;
};

// The order here is also the order in which PresentGoods flies the currencies.
std::array<Sum, 3> SumsIn(const OfferPack& pack) {
    return {{{Currency::Coins, pack.coins},
             {Currency::DioramaCoins, pack.dioramaCoins},
             {Currency::Tickets, pack.tickets}}};
}

/// Starts the pack's clock, unless a readable start is stored. Nothing for a pack without a timer.
std::optional<DateTime> EndTimeOf(const OfferPack& pack) {
    if (pack.timerKey.empty()) return std::nullopt;
    std::optional<DateTime> start = DateTime::Parse(StoredSettings::GetString(pack.timerKey));
    // Only a missing or unreadable start is replaced, so checking or showing the pack again does
    // not extend it. With a duration of 24 and a start at 10:00, each later call gives 10:00 on
    // the next day.
    if (!start) {
        start = Clock::Now();
        StoredSettings::SetString(pack.timerKey, start->ToMinuteText());
    }
    return *start + TimeSpan::FromHours(pack.offerDuration);
}

void StoreGoods(const OfferPack& pack) {
    // BuyButtonHandler looks for this key and starts no second purchase once it exists.
    StoredSettings::SetInt(pack.productId, 1);
    for (const Sum& sum : SumsIn(pack)) {
        if (sum.amount > 0) sum.currency.Add(sum.amount);
    }
    for (const CardPiecesOffer& pieces : pack.cardPieces) {
        Inventory::AddItems({EntityKind::Card, pieces.cardKey}, pieces.quantity);
    }
    BoostersController::AddUnopened(Catalogue().GetRandomBoosters(pack.boosters));
}

}  // namespace

void OfferController::OnAdded() {
    Hook(View().EventBuy, this, &OfferController::BuyButtonHandler);
    Hook(View().EventClose, this, &OfferController::Hide);
    Publisher::Sdk().EventInitialized.Add(this, [this] { ConnectToStore(); });
}

void OfferController::OnInitializeFailure(Publisher::InitializationFailureReason reason) {
    StoreClient::OnInitializeFailure(reason);
    Hide();
}

bool OfferController::CheckOfferIsExpired(const OfferPack& pack) {
    const std::optional<DateTime> end = EndTimeOf(pack);
    // A pack without an end time gives false, and so does the exact moment of the end.
    return end && *end < Clock::Now();
}

bool OfferController::CheckOfferIsExpired(std::string_view productId) const {
    const OfferContainer* offer = View().FindOffer(productId);
    return offer && CheckOfferIsExpired(offer->GetOfferPack());
}

bool OfferController::TryShowOffer(std::string_view productId) {
    // ShowOffer would set the current offer to null for an unknown id, and the next lines
    // dereference it.
    if (!View().HasOffer(productId)) return false;
    View().ShowOffer(productId);
    OfferContainer& offer = *View().CurrentOffer();
    _endOfferTime = EndTimeOf(offer.GetOfferPack());
    offer.SetTimerVisible(_endOfferTime.has_value());
    // ApplyOfferPack turns the buttons off, so a popup that is shown again needs them back.
    View().SetButtonsInteractible(true);
    offer.SetPriceText(Publisher::Sdk().GetStore().GetLocalizedPrice(offer.GetOfferPack().productId));
    UpdateTimer();
    return true;
}

void OfferController::Show() {
    if (IsQuimblyInitialized() && !HasHandlers() && View().CurrentOffer()) ScreenController::Show();
}

void OfferController::Hide() {
    if (HasHandlers()) ScreenController::Hide();
}

void OfferController::Execute() {
    if (HasHandlers()) UpdateTimer();
}

void OfferController::UpdateTimer() {
    if (_endOfferTime) View().CurrentOffer()->SetTimerText((*_endOfferTime - Clock::Now()).TotalSeconds());
}

void OfferController::BuyButtonHandler() {
    const std::string& productId = View().CurrentOffer()->GetOfferPack().productId;
    if (!StoredSettings::HasKey(productId)) Buy(productId);
}

void OfferController::ApplyOfferPack(OfferContainer& offer) {
    // Keeps both buy and close from being pressed while the goods are presented.
    offer.SetInteractible(false);
    StoreGoods(offer.GetOfferPack());
    The<NavBarController>().NextBanner();
    Routines::Start(this, PresentGoods(&offer));
}

// Only a show: the goods are stored by now. It also plays when the pack's popup is not open.
Routine OfferController::PresentGoods(Ref<OfferContainer> offer) {
    for (const Sum& sum : SumsIn(offer->GetOfferPack())) {
        if (sum.amount <= 0) continue;
        sum.currency.Fly(sum.amount, offer->GetPosition()).OnComplete([] {});
        co_await Seconds(FlightSeconds);
        // The stored balance rose in StoreGoods already; the display follows after the flight's
        // wait, one currency at a time.
        sum.currency.ShowBalance();
    }
    if (offer->GetOfferPack().boosters > 0) {
        co_await OpenBoughtBoosters();
        co_await Seconds(PauseSeconds);
    }
    co_await Seconds(PauseSeconds);
    // By now another pack may be on show, or none, and that popup must not be closed by this
    // routine.
    if (View().CurrentOffer() == offer.Get()) Hide();
}

}  // namespace Brackwater
