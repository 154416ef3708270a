/*
 * Sells by adding a transaction to a list of owed ones and delivering it to the delegates later.
 * Purchase starts Sell, which ends in Fail or in Owe; DeliverLoop looks at the list each frame and
 * delivers at most one transaction that is due. The list is saved whenever entries are added or
 * struck off. What is still on it is read back at the next launch, and waits there until
 * DeliverLeftovers is called.
 */
#include "publisher/local/LocalStore.h"

#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"
#include "publisher/local/StandInPanel.h"

namespace Publisher {

using namespace Engine;

namespace {

constexpr std::string_view OwedKey = "publisher_owedTransactions";
constexpr std::string_view SalesKey = "publisher_sales";
constexpr float LeftoverDelaySeconds = 1;

const QuimblySettings* Settings() {
    return Resources::Load<QuimblySettings>(QuimblySettings::ResourcePath);
}

const Product* FindProduct(std::string_view id) {
    return Settings() ? Settings()->FindProduct(id) : nullptr;
}

/// The count keeps it unique when the clock is set back, and the time when the count is lost.
std::string NewTransactionId() {
    // Counted as unsigned, so the largest count wraps round instead of overflowing. A stored count
    // of 4 gives an id that begins with "test-5-".
    const unsigned number = unsigned(StoredSettings::GetInt(SalesKey)) + 1;
    StoredSettings::SetInt(SalesKey, int(number));
    return fmt::format("test-{}-{:x}", number, Clock::UtcNow().Ticks());
}

}  // namespace

LocalStore::LocalStore(const CallLog& calls, const Behaviour& behaviour) : _calls(calls), _behaviour(behaviour) {
    LoadOwed();
    Routines::Start(this, DeliverLoop());
}

bool LocalStore::IsEnabled() const {
    return Settings() && Settings()->isIapEnabled;
}

void LocalStore::RegisterPurchaseDelegate(IPurchaseDelegate& delegate) {
    // Purchase registers its delegate on each call; a second entry would make the delegate hear
    // each transaction twice.
    if (std::ranges::count(_delegates, &delegate, &Ref<IPurchaseDelegate>::Get) > 0) return;
    _delegates.emplace_back(&delegate);
    Routines::Start(this, ReportStart(&delegate));
}

void LocalStore::Purchase(const std::string& productId, IPurchaseDelegate& delegate) {
    _calls.Record("Purchase", {{"productId", productId}});
    RegisterPurchaseDelegate(delegate);
    Routines::Start(this, Sell(productId));
}

std::string LocalStore::GetLocalizedPrice(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product ? product->price : "";
}

// A copy that comes again only at the next launch stands for a transaction that has been delivered already.
bool LocalStore::HasOpenPurchase(const std::string& productId) const {
    // Held transactions count, and so do leftovers that have not been released yet, so a purchase
    // from an earlier launch is open from the start.
    return std::ranges::any_of(_owed, [&](const Transaction& transaction) {
        return transaction.productId == productId && transaction.due != Due::NextLaunch;
    });
}

Routine LocalStore::ReportStart(Ref<IPurchaseDelegate> delegate) {
    co_await NextFrame();
    // The delegate may have been destroyed during the wait, and its Ref is then empty.
    if (!delegate) co_return;
    if (!IsEnabled()) {
        delegate->OnInitializeFailure(InitializationFailureReason::PurchasingUnavailable);
    } else if (Settings()->products.empty()) {
        delegate->OnInitializeFailure(InitializationFailureReason::NoProductsAvailable);
    } else {
        delegate->OnInitializeSuccess();
    }
}

Routine LocalStore::Sell(std::string productId) {
    using enum PurchaseFailureReason;
    // Read once, so a change of behaviour while the sheet is open does not alter this sale.
    const StoreOutcome outcome = _behaviour.store;
    const Product* product = FindProduct(productId);

    // Without a sheet this stays true, and the outcome decides. Ask sets it to false before it
    // makes the panel, so a sheet that cannot be made counts as cancelled.
    bool isConfirmed = true;
    if (outcome == StoreOutcome::Ask && IsEnabled() && product) {
        const std::string detail = fmt::format("{}\n{}", product->title, product->price);
        co_await StandInPanel::Ask("Publisher/PurchaseSheet", detail, isConfirmed);
    } else {
        co_await NextFrame();
    }

    // The order settles which reason is given when several apply: an unknown product in a store
    // that is switched off reports PurchasingUnavailable.
    if (!IsEnabled()) {
        Fail(PurchasingUnavailable, productId, "Purchases are switched off");
    } else if (!product) {
        Fail(ProductUnavailable, productId, "The store has no such product");
    } else if (!isConfirmed) {
        Fail(UserCancelled, productId, "The player cancelled");
    } else if (outcome == StoreOutcome::Declines) {
        Fail(PaymentDeclined, productId, "The payment was declined");
    } else {
        Owe(productId, outcome);
    }
}

void LocalStore::Owe(const std::string& productId, StoreOutcome outcome) {
    Transaction transaction{
        .productId = productId,
        .transactionId = NewTransactionId(),
        .isValid = outcome != StoreOutcome::Invalid,
        .isHeld = outcome == StoreOutcome::Holds,
        .due = Due::Now,
    };
    _owed.push_back(transaction);
    // Lists one transaction id three times: two copies that are due now and arrive in separate
    // frames, and one that waits for the next launch.
    if (outcome == StoreOutcome::Redelivers) {
        _owed.push_back(transaction);
        transaction.due = Due::NextLaunch;
        _owed.push_back(transaction);
    }
    SaveOwed();
}

Routine LocalStore::ReleaseLeftovers() {
    co_await UnscaledSeconds(LeftoverDelaySeconds);
    for (Transaction& transaction : _owed) {
        if (transaction.due == Due::AsLeftover) transaction.due = Due::Now;
    }
}

Routine LocalStore::DeliverLoop() {
    while (true) {
        co_await NextFrame();
        DeliverNext();
    }
}

void LocalStore::DeliverNext() {
    // Read anew each frame, so held transactions go out once the behaviour is Approves or Ask.
    // Until then they are passed over, and do not block those behind them.
    const bool releasesHeld = _behaviour.store == StoreOutcome::Approves || _behaviour.store == StoreOutcome::Ask;
    const auto next = std::ranges::find_if(_owed, [&](const Transaction& transaction) {
        return transaction.due == Due::Now && (!transaction.isHeld || releasesHeld);
    });
    // With no delegate alive the transaction stays owed rather than being lost.
    if (next == _owed.end() || LiveDelegates().empty()) return;

    // Copied out first, because the erase below invalidates next.
    const ProductInfo info{next->productId, next->transactionId};
    const PurchaseValidation validation{next->isValid};
    // Struck off before the delegates are called, so within OnPurchaseComplete HasOpenPurchase no
    // longer counts this entry.
    _owed.erase(next);
    SaveOwed();
    for (IPurchaseDelegate* delegate : LiveDelegates()) {
        // An earlier delegate in this loop may have destroyed this one.
        if (delegate) delegate->OnPurchaseComplete(info, validation);
    }
}

void LocalStore::Fail(PurchaseFailureReason reason, const std::string& productId, const std::string& description) {
    for (IPurchaseDelegate* delegate : LiveDelegates()) {
        if (delegate) delegate->OnPurchaseFailure(reason, {.productId = productId}, description);
    }
}

// Drops the delegates that are gone and returns a copy, so a callback can register another
// delegate without disturbing the loop that called it.
std::vector<Ref<IPurchaseDelegate>> LocalStore::LiveDelegates() {
    std::erase_if(_delegates, [](const auto& delegate) { return !delegate; });
    return _delegates;
}

// The field due is not among the described ones, so each entry read back has its default,
// AsLeftover. Undelivered, held and NextLaunch entries thus all wait for ReleaseLeftovers.
void LocalStore::LoadOwed() {
    const auto json = Json::Parse(StoredSettings::GetString(OwedKey, "[]"));
    JsonReader reader([](const std::string&, const std::string&) {});
    if (json && reader.Read(*json, Value::Of(_owed))) return;

    Log::Warning("The store's list of open purchases is malformed, and is ignored.");
    _owed.clear();
}

void LocalStore::SaveOwed() {
    // A missing key reads back as "[]", so an empty list needs no entry.
    if (_owed.empty()) {
        StoredSettings::DeleteKey(OwedKey);
    } else {
        StoredSettings::SetString(OwedKey, ToJson(Value::Of(_owed)).Dump());
    }
}

}  // namespace Publisher
