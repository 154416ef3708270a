#include "support/ScreenTest.h"
#include "support/TempAssets.h"

namespace Brackwater {
namespace {

class StoreTest : public ScreenTest {
protected:
    StoreTest() { driver.host.assetFolders.push_back(assets.Folder()); }

    void OpenShop() {
        OpenLobby("set displayLevelIndex 22\n set isCardsTutorialCompleted 1\n set coins 0");
        Play("tap NavBarView._navBarButtons[4]\n wait 1");
    }

    TempAssets assets;
};

TEST_F(StoreTest, ACancelledPurchaseIsNoErrorAndTheNextGoesThrough) {
    OpenShop();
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

TEST_F(StoreTest, AStoreThatFailsToStartLeavesWhatVideosPayFor) {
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
    assets.Write("QuimblySettings", R"({"type": "QuimblySettings", "products": [{"id": "shop_coins_2000"}]})");
    OpenShop();
    Play(R"(expect log contains "doesn't exist! Aborting shop initialization..."
            tap ShopView.coins_2000
            until stored.coins == 2000 within 1)");
}

}  // namespace
}  // namespace Brackwater
