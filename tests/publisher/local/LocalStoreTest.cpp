/*
 * Follows purchases in the local store from the request to the delegates, also across launches.
 * Open starts the game with a chosen outcome and Buy requests a product, while the buyer notes
 * what it hears. Buyer and save outlast each launch, so a test can see whether a transaction is
 * delivered again, and under which id.
 */
#include "engine/host/StoredSettings.h"
#include "publisher/local/PublisherTest.h"

namespace Publisher {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes failures in heard alone, so transactions holds one id for each completed delivery, valid
// or not.
class Buyer : public Referable, public IPurchaseDelegate {
public:
    std::vector<std::string> heard;
    std::vector<std::string> transactions;
    bool isReady = false;

    void OnPurchaseComplete(const ProductInfo& info, const PurchaseValidation& validation) override {
        heard.push_back(validation.isValid ? info.productId : "invalid");
        transactions.push_back(info.transactionId);
    }
    void OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo&, const std::string&) override {
        heard.emplace_back(EnumName(reason));
    }
    void OnInitializeSuccess() override { isReady = true; }
    void OnInitializeFailure(InitializationFailureReason) override {}
};

class LocalStoreTest : public PublisherTest {
protected:
    // The delegate registers before the game is declared interactable, and the 2 s leave time for
    // purchases still owed from an earlier launch to arrive.
    void Open(StoreOutcome outcome) {
        Launch({.behaviour = {.store = outcome}});
        Sdk().GetStore().RegisterPurchaseDelegate(buyer);
        Sdk().NotifyGameInteractable();
        world->Run(2);
    }

    void Buy(const std::string& product = "coins") {
        Sdk().GetStore().Purchase(product, buyer);
        world->Run(0.1f);
    }

    Buyer buyer;
};

TEST_F(LocalStoreTest, TheSheetDecidesAndEveryDelegateHears) {
    Open(StoreOutcome::Ask);
    Buyer bystander;
    Sdk().GetStore().RegisterPurchaseDelegate(bystander);
    EXPECT_TRUE(buyer.isReady);
    EXPECT_EQ(Sdk().GetStore().GetLocalizedPrice("coins"), "$1.99");

    Buy();
    Tap(&StandInPanel::btnCancel);
    Buy();
    Tap(&StandInPanel::btnConfirm);
    Buy("unicorn");
    // The unknown product fails without a sheet to answer.
    EXPECT_THAT(buyer.heard, ElementsAre("UserCancelled", "coins", "ProductUnavailable"));
    EXPECT_EQ(bystander.heard, buyer.heard);
}

TEST_F(LocalStoreTest, ChosenOutcomesEndPurchasesAndEachHasItsOwnId) {
    for (const auto outcome : {StoreOutcome::Approves, StoreOutcome::Declines, StoreOutcome::Invalid}) {
        Open(outcome);
        Buy();
    }
    EXPECT_THAT(buyer.heard, ElementsAre("coins", "PaymentDeclined", "invalid"));
    // A declined purchase adds no transaction, so front is the approved one and back the invalid
    // one.
    EXPECT_NE(buyer.transactions.front(), buyer.transactions.back());
}

TEST_F(LocalStoreTest, AHeldPurchaseOutlastsLaunchesUntilItIsApproved) {
    Open(StoreOutcome::Holds);
    Buy();
    Open(StoreOutcome::Holds);
    // A held purchase is silent, but the new launch still knows it as open.
    EXPECT_THAT(buyer.heard, IsEmpty());
    EXPECT_TRUE(Sdk().GetStore().HasOpenPurchase("coins"));
    EXPECT_FALSE(Sdk().GetStore().HasOpenPurchase("gems"));

    publisher->SetBehaviour({.store = StoreOutcome::Approves});
    world->Step();
    Open(StoreOutcome::Approves);
    // Delivered once, although the outcome changed and another launch followed.
    EXPECT_THAT(buyer.heard, ElementsAre("coins"));
    EXPECT_FALSE(Sdk().GetStore().HasOpenPurchase("coins"));
}

TEST_F(LocalStoreTest, ATransactionComesAgainUntilItsFrameIsCommitted) {
    Open(StoreOutcome::Approves);
    // The save as a crash within the delivering frame would leave it.
    std::optional<SettingsStore> beforeCommit;
    StoredSettings::OnBeforeCommit().Add([&] {
        // Runs just before a commit, when save does not yet hold what the frame changed. Just the
        // first commit after the delivery is kept; later ones would already know of it.
        if (!buyer.heard.empty() && !beforeCommit) beforeCommit = save;
    });
    Buy();
    // Puts the old save back, as if the commit had never reached the disk.
    save = beforeCommit.value();

    Open(StoreOutcome::Approves);
    Open(StoreOutcome::Approves);
    // The first launch delivers the transaction again under its old id, and the second adds
    // nothing, as by then the delivery is committed.
    EXPECT_EQ(buyer.transactions, std::vector(2, buyer.transactions.front()));
}

TEST_F(LocalStoreTest, RedeliveryRepeatsTheIdNowAndAtTheNextLaunch) {
    Open(StoreOutcome::Redelivers);
    Buy();
    EXPECT_EQ(buyer.transactions.size(), 2u);
    EXPECT_FALSE(Sdk().GetStore().HasOpenPurchase("coins"));
    Open(StoreOutcome::Redelivers);
    Open(StoreOutcome::Redelivers);
    // Two deliveries came at the purchase and one at the next launch; the launch after that brings
    // no more.
    EXPECT_EQ(buyer.transactions, std::vector(3, buyer.transactions.front()));
}

TEST_F(LocalStoreTest, AMalformedListOfOpenPurchasesIsIgnored) {
    // The list lacks its closing bracket, and its productId is a number instead of text.
    ASSERT_FALSE(save.Commit({{"publisher_owedTransactions", "[{\"productId\": 5}"}}));
    Open(StoreOutcome::Approves);
    Buy();
    EXPECT_TRUE(log.Contains("malformed"));
    // The broken list costs a log entry, but a new purchase still goes through.
    EXPECT_THAT(buyer.heard, ElementsAre("coins"));
}

}  // namespace
}  // namespace Publisher
