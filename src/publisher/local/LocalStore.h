#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "publisher/QuimblySettings.h"
#include "publisher/Store.h"
#include "publisher/local/Behaviour.h"
#include "publisher/local/CallLog.h"

namespace Publisher {

/// A store that charges nothing.
///
/// It keeps the transactions that it still owes the game among the stored settings, and strikes one off in the frame
/// that delivers it. So a transaction and its goods are committed together, or it comes again at the next launch.
class LocalStore final : public Store, public Engine::Referable {
public:
    LocalStore(const CallLog& calls, const Behaviour& behaviour);

    /// Delivers what earlier launches left owing, once the game has had a moment to open its first screen.
    void DeliverLeftovers() { Engine::Routines::Start(this, ReleaseLeftovers()); }

    bool IsEnabled() const override;
    void RegisterPurchaseDelegate(IPurchaseDelegate& delegate) override;
    void Purchase(const std::string& productId, IPurchaseDelegate& delegate) override;
    std::string GetLocalizedPrice(const std::string& productId) const override;
    bool HasOpenPurchase(const std::string& productId) const override;

private:
    enum class Due { Now, AsLeftover, NextLaunch };

    struct Transaction {
        std::string productId;
        std::string transactionId;
        bool isValid = true;
        bool isHeld = false;
        Due due = Due::AsLeftover;

        DESCRIBE(Transaction, void, FIELDS(productId, transactionId, isValid, isHeld))
    };

    Engine::Routine ReportStart(Engine::Ref<IPurchaseDelegate> delegate);
    Engine::Routine Sell(std::string productId);
    Engine::Routine ReleaseLeftovers();
    Engine::Routine DeliverLoop();

    void Owe(const std::string& productId, StoreOutcome outcome);
    void DeliverNext();
    void Fail(PurchaseFailureReason reason, const std::string& productId, const std::string& description);
    std::vector<Engine::Ref<IPurchaseDelegate>> LiveDelegates();
    void LoadOwed();
    void SaveOwed();

    const CallLog& _calls;
    const Behaviour& _behaviour;
    std::vector<Engine::Ref<IPurchaseDelegate>> _delegates;
    std::vector<Transaction> _owed;
};

}  // namespace Publisher
