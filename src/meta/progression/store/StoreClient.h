#pragma once

#include <string>
#include <string_view>

#include "publisher/QuimblySettings.h"
#include "publisher/Store.h"

namespace Brackwater {

/// The base of a screen that sells for real money. It connects to the store, keeps to one purchase at a time, and has
/// each valid transaction granted once, by the screen that sells its product, however late it arrives.
class StoreClient : public Publisher::IPurchaseDelegate {
public:
    /// The store has reported that it is ready.
    bool IsQuimblyInitialized() const { return _isQuimblyInitialized; }

    /// While it is on, goods are granted without the store. Gives the new state.
    bool ToggleDebugState() { return _isDebug = !_isDebug; }

    void OnPurchaseComplete(const Publisher::ProductInfo& productInfo,
                            const Publisher::PurchaseValidation& validation) final;
    void OnPurchaseFailure(Publisher::PurchaseFailureReason reason, const Publisher::ProductInfo& productInfo,
                           const std::string& description) final;
    void OnInitializeSuccess() final;
    void OnInitializeFailure(Publisher::InitializationFailureReason reason) override;

protected:
    explicit StoreClient(std::string_view logTag) : _logTag(logTag) {}
    ~StoreClient() = default;

    /// To be called once the publisher has started. Gives its settings, or null when the game has no store.
    const Publisher::QuimblySettings* ConnectToStore();

    /// Ignored while any screen's purchase is pending, and while the store holds an open purchase of the product.
    void Buy(const std::string& productId);
    bool IsAwaitingStore() const;

    virtual bool Sells(std::string_view productId) const = 0;

    /// Stores the product's goods within this frame.
    virtual void Grant(std::string_view productId) = 0;

    /// The store has answered this screen's purchase, in whatever way.
    virtual void OnStoreAnswered() {}

private:
    void EndPurchase();

    std::string_view _logTag;
    bool _isQuimblyInitialized = false;
    bool _isDebug = false;
};

}  // namespace Brackwater
