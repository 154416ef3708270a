#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Publisher {

struct ProductInfo {
    std::string productId;
    std::string transactionId;  ///< empty for a failure
};

/// The store's verdict on the receipt of a purchase.
struct PurchaseValidation {
    bool isValid = false;
};

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined };
DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined)

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)

/// Hears the store. Every registered delegate hears every purchase, always in a later frame than the one that asked.
/// The class that implements it is also a `Referable`.
class IPurchaseDelegate {
public:
    /// A transaction comes again, also at a later launch, until the frame that handled it has been committed. So store
    /// its goods within this frame, and grant each transaction id once.
    virtual void OnPurchaseComplete(const ProductInfo& productInfo, const PurchaseValidation& validation) = 0;
    virtual void OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo& productInfo,
                                   const std::string& description) = 0;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(InitializationFailureReason reason) = 0;

protected:
    ~IPurchaseDelegate() = default;
};

/// Purchases for real money. The products are listed in `QuimblySettings`.
class Store {
public:
    virtual bool IsEnabled() const = 0;

    /// The delegate is told in a later frame whether the store has started.
    virtual void RegisterPurchaseDelegate(IPurchaseDelegate& delegate) = 0;

    /// Registers the delegate too, if need be.
    virtual void Purchase(const std::string& productId, IPurchaseDelegate& delegate) = 0;

    /// Empty for an unknown product.
    virtual std::string GetLocalizedPrice(const std::string& productId) const = 0;

    /// A purchase of the product has been paid and not yet delivered: the store holds it, or still owes it to the game,
    /// also from an earlier launch.
    virtual bool HasOpenPurchase(const std::string& productId) const = 0;

protected:
    ~Store() = default;
};

}  // namespace Publisher
