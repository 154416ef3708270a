/*
 * Plays the shop and the offers by script against a store that can ask, decline or fail to start,
 * and judges by stored coins, log lines and what is visible. Tests that change the store's
 * settings write them into a temporary asset folder first and open the shop afterwards. The layout
 * test opens the lobby once for each screen size and gem setting, then measures every offer popup
 * against the navigation tabs and the currency bars.
 */
#include <set>

#include "engine/assets/Resources.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/progression/offers/OfferController.h"
#include "meta/progression/offers/OfferPack.h"
#include "support/OnScreen.h"
#include "support/ScreenTest.h"
#include "support/TempAssets.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

class StoreTest : public ScreenTest {
protected:
    // Members are constructed before this body runs, so the folder exists when its path is handed
    // to the driver, and the driver knows it before a test opens the lobby.
    StoreTest() { driver.host.assetFolders.push_back(assets.Folder()); }

    // The coins are set to 0, so a balance of exactly 2000 later on means one paid purchase and
    // nothing else.
    void OpenShop() {
        OpenLobby("set displayLevelIndex 22\n set isCardsTutorialCompleted 1\n set coins 0");
        Play("tap NavBarView._navBarButtons[4]\n wait 1");
    }

    TempAssets assets;
};

TEST_F(StoreTest, ACancelledPurchaseIsNoErrorAndTheNextGoesThrough) {
    OpenShop();
    // The second attempt uses the same button, so it also shows that the cancelled purchase leaves
    // nothing behind that blocks the next. No error is allowed for here, unlike in the test of a
    // declined payment.
    Play(R"(store asks
            tap ShopView.coins_2000
            wait 0.5
            tap StandInPanel.btnCancel
            wait 0.5
            expect log contains "PurchaseFailure: UserCancelled | shop_coins_2000"
            expect stored.coins == 0
            tap ShopView.coins_2000
            wait 0.5
            tap StandInPanel.btnConfirm
            until stored.coins == 2000 within 1)");
}

// Every screen that sells hears every failure, and only the one that sells the product reports it.
TEST_F(StoreTest, AFailedPurchaseIsReportedOnce) {
    // The text leaves out the product id, because the two halves of the test fail with different
    // ones: shop_coins_2000 and pack_titan.
    driver.AllowError("PurchaseFailure: PaymentDeclined");
    OpenShop();
    Play("store declines\n tap ShopView.coins_2000\n wait 0.5");
    // The bare word counts reports from every controller, while the next line ties that single
    // report to the one that sells the product. A second listener reporting too would raise this
    // count to 2.
    EXPECT_EQ(Logged("PurchaseFailure"), 1);
    EXPECT_EQ(Logged("[ShopController] ► PurchaseFailure: PaymentDeclined | shop_coins_2000"), 1);

    // The count expected after the restart is 1 again and not 2, so it covers the new session
    // alone.
    Play("quit\n remote OffersAB.useOffers true");
    OpenShop();
    Play("tap ShopView.titan\n wait 1\n tap OfferView._currentOffer._buyButton\n wait 0.5");
    EXPECT_EQ(Logged("PurchaseFailure"), 1);
    EXPECT_EQ(Logged("[OfferController] ► PurchaseFailure: PaymentDeclined | pack_titan"), 1);
}

TEST_F(StoreTest, AStoreThatFailsToStartLeavesWhatVideosPayFor) {
    // This object has its type and is therefore found, but it lists no products. The "{}" of the
    // next test lacks even the type and counts as not found.
    assets.Write("QuimblySettings", R"({"type": "QuimblySettings"})");
    OpenShop();
    Play(R"(expect log contains "Error while initializing store: NoProductsAvailable"
            expect visible(ShopView.coins_2000) == false
            tap ShopView.coins_video
            until stored.coins > 0 within 2)");
}

TEST_F(StoreTest, WithoutItsSettingsTheGameGoesOn) {
    assets.Write("QuimblySettings", "{}");
    driver.AllowError("Couldn't find QuimblySettings.");
    OpenShop();
    Play(R"(expect log contains "[ShopController] Couldn't find QuimblySettings."
            expect log contains "[OfferController] Couldn't find QuimblySettings."
            expect visible(ShopView.coins_2000) == false
            expect visible(ShopView.coins_video) == true)");
}

TEST_F(StoreTest, AnUnlistedProductIsReportedAndTheListedOnesStillSell) {
    // Only one product is listed, so the logged complaint has to come from another, and the
    // purchase shows that it does not stop the listed one.
    assets.Write("QuimblySettings", R"({"type": "QuimblySettings", "products": [{"id": "shop_coins_2000"}]})");
    OpenShop();
    Play(R"(expect log contains "doesn't exist! Aborting shop initialization..."
            tap ShopView.coins_2000
            until stored.coins == 2000 within 1)");
}

// A pack's product id marks it as bought and its timer key holds its start, so neither may be a key of anything else.
TEST_F(StoreTest, EveryOfferPackHasStoredKeysOfItsOwn) {
    OpenShop();
    // The query below can only find a clash with a key that is already stored, so the game has to
    // play for a while first.
    Play("autoplay 1");
    std::set<std::string> keys;
    const std::vector<std::string> packs = Resources::List("Settings/Offers");
    // Without this count an empty listing would pass, since the loop would check nothing. It has
    // to change along with the number of packs.
    ASSERT_EQ(packs.size(), 3u);
    for (const std::string& path : packs) {
        const auto* pack = Resources::Load<OfferPack>(path);
        ASSERT_TRUE(pack) << path;
        EXPECT_FALSE(pack->productId.empty()) << path;
        for (const std::string& key : {pack->productId, pack->timerKey}) {
            // A pack may go without a timer key. Two such packs would otherwise clash on the empty
            // string.
            if (key.empty()) continue;
            // The insertion fails for a duplicate, whether it comes from another pack or from the
            // same pack using one key for both purposes.
            EXPECT_TRUE(keys.insert(key).second) << key;
            EXPECT_FALSE(driver.Query("stored." + key)) << key << " is stored by something else";
        }
    }
}

/// The offers' popups below three currency bars or four, on the portrait screens of a usual phone, of a tablet and of
/// the narrowest phone.
class OfferLayoutTest : public ScreenTest, public testing::WithParamInterface<std::tuple<ScreenSize, bool>> {
protected:
    static constexpr float LeastMargin = 32;  // UI units between the popup and what stays in sight around it

    // Runs before the test body, so the lobby opens at the size under test.
    void SetUp() override { UseScreen(std::get<0>(GetParam())); }
};

// The tabs and the currency bars stay in sight around the popup, and its clock stands above the tabs.
TEST_P(OfferLayoutTest, EachPopupStandsBetweenTheBarsAndTheTabs) {
    OpenLobby(
        fmt::format("set displayLevelIndex 25\nset isCardsTutorialCompleted 1\nset tickets 1\n"
                    "remote OffersAB.useOffers true\nremote GemCurrency.IsEnabled {}",
                    std::get<1>(GetParam())));
    // Y grows upwards, so the highest upper edge among the tabs is the one that counts. The start
    // is lowest() because min() is the smallest positive float and would beat any tab below zero.
    float tabsTop = std::numeric_limits<float>::lowest();
    for (const NavBarTarget target : {NavBarTarget::Missions, NavBarTarget::Diorama, NavBarTarget::Lobby,
                                      NavBarTarget::Cards, NavBarTarget::Shop}) {
        tabsTop = std::max(tabsTop, Extent(The<NavBarController>().View().FindButton(target)->GetObject()).max.y);
    }
    float barsBottom = std::numeric_limits<float>::max();
    const InGameView& bars = The<InGameController>().View();
    for (const CashBar* bar :
         {bars.cashBar.Get(), bars.gemsBar.Get(), bars.dioramaCashBar.Get(), bars.ticketsBar.Get()}) {
        // A hidden bar takes no part, so the limit is the lowest edge among the bars that are
        // shown.
        if (bar->GetObject().IsActive()) barsBottom = std::min(barsBottom, Extent(bar->GetObject()).min.y);
    }

    auto& offers = The<OfferController>();
    for (const std::string_view pack : {"pack_recruit", "pack_titan", "pack_dragon"}) {
        SCOPED_TRACE(pack);
        ASSERT_TRUE(offers.TryShowOffer(pack));
        offers.Show();
        Play("wait 1");
        const Rect popup = Extent(offers.View().CurrentOffer()->GetObject());
        EXPECT_GE(popup.min.y - tabsTop, LeastMargin)
            << "the popup from " << popup.min.y << ", the tabs to " << tabsTop;
        EXPECT_GE(barsBottom - popup.max.y, LeastMargin)
            << "the popup to " << popup.max.y << ", the bars from " << barsBottom;
        // Each popup is closed before the next pack is shown, so CurrentOffer() is measured for
        // one pack at a time.
        Play("tap OfferView._currentOffer._closeButton\nwait 1");
    }
}

// Three sizes with gems off and on make six runs.
INSTANTIATE_TEST_SUITE_P(, OfferLayoutTest,
                         testing::Combine(testing::Values(ScreenSize{828, 1792}, ScreenSize{768, 1024},
                                                          ScreenSize{720, 1680}),
                                          testing::Bool()));

}  // namespace
}  // namespace Brackwater
