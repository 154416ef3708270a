/*
 * Carries a real-money purchase from the request to the granted goods. Buy notes the screen and
 * the product in one per-launch record that the screens share, then hands the request to the
 * store, whose answer comes back through the purchase callbacks. They clear the record if it is
 * this screen's, and then grant or report. A transaction that arrives with no record takes the
 * same path, and is granted by the screen that sells its product.
 */
#include "meta/progression/store/StoreClient.h"

#include "engine/assets/Resources.h"
#include "engine/host/StoredSettings.h"
#include "framework/log/A.h"
#include "publisher/Services.h"

namespace Brackwater {
namespace {

using namespace Publisher;

// A null buyer means that nothing is pending. The buyer is only compared with `this`, never called
// through.
struct PendingPurchase {
    const StoreClient* buyer = nullptr;
    std::string productId;
};

/// The stored key that marks a transaction as granted.
std::string GrantedKey(const ProductInfo& purchase) {
    return "store_granted_" + purchase.transactionId;
}

}  // namespace

const QuimblySettings* StoreClient::ConnectToStore() {
    const auto* settings = Resources::Load<QuimblySettings>(QuimblySettings::ResourcePath);
    if (!settings) {
        A::Error(fmt::format("{} Couldn't find QuimblySettings.", _logTag));
        return nullptr;
    }
    if (!Sdk().GetStore().IsEnabled()) {
        A::Verbose("IAP is disabled!", _logTag);
        return nullptr;
    }
    // Reached only with settings found and the store enabled, so a null result also means that no
    // callbacks were asked for.
    Sdk().GetStore().RegisterPurchaseDelegate(*this);
    return settings;
}

void StoreClient::OnInitializeSuccess() {
    A::Verbose("The store is ready.", _logTag);
    _isQuimblyInitialized = true;
}

void StoreClient::OnInitializeFailure(InitializationFailureReason reason) {
    A::Warning(fmt::format("Error while initializing store: {}", EnumName(reason)), _logTag);
    _isQuimblyInitialized = false;
}

void StoreClient::Buy(const std::string& productId) {
    auto& pending = PerLaunch<PendingPurchase>();
    if (pending.buyer) return;
    if (_isDebug) return Grant(productId);
    // It comes by itself, as an earlier launch may have left it; buying it again would pay for it twice.
    if (Sdk().GetStore().HasOpenPurchase(productId)) {
        return A::Verbose(fmt::format("The purchase of `{}` is still open.", productId), _logTag);
    }
    // The record is filled before the call, so that an answer given from within Purchase would
    // already find its buyer.
    pending = {this, productId};
    Sdk().GetStore().Purchase(productId, *this);
}

bool StoreClient::IsAwaitingStore() const {
    return PerLaunch<PendingPurchase>().buyer == this;
}

void StoreClient::EndPurchase() {
    if (!IsAwaitingStore()) return;
    // Cleared before the hook runs, so that a screen can call Buy again from OnStoreAnswered.
    PerLaunch<PendingPurchase>() = {};
    OnStoreAnswered();
}

void StoreClient::OnPurchaseComplete(const ProductInfo& productInfo, const PurchaseValidation& validation) {
    const std::string& productId = productInfo.productId;
    if (!Sells(productId) || StoredSettings::HasKey(GrantedKey(productInfo))) return;
    // A late transaction for another product leaves the pending purchase waiting for its own
    // answer.
    if (productId == PerLaunch<PendingPurchase>().productId) EndPurchase();
    if (!validation.isValid) {
        return A::Warning(fmt::format("The purchase of `{}` is not valid, and grants nothing.", productId), _logTag);
    }

    // The key holds the transaction and not the product, so a product bought again under a new
    // transaction is granted again.
    StoredSettings::SetInt(GrantedKey(productInfo), 1);
    Grant(productId);
}

void StoreClient::OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo& productInfo,
                                    const std::string& description) {
    // Every screen hears it; the one that asked, or else the one that sells the product, reports it.
    const bool hasAsked = IsAwaitingStore();
    EndPurchase();
    if (!hasAsked && !Sells(productInfo.productId)) return;
    const std::string message =
        fmt::format("PurchaseFailure: {} | {} | {}", EnumName(reason), productInfo.productId, description);
    // A player who thinks better of it is ordinary play.
    if (reason == PurchaseFailureReason::UserCancelled) return A::Warning(message, _logTag);
    A::Error(message, _logTag);
}

}  // namespace Brackwater
