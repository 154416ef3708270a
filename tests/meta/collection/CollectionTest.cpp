/*
 * Opens the collection tab in a running game and checks what upgrades, remote prices, the tutor,
 * the deck buttons and merging leave in the save and on screen. Open starts the lobby with a
 * script of settings and taps the tab; OpenPopup goes on to the upgrade popup of swords, where Buy
 * taps the purchase. Tests that loop over setups quit the driver after each pass, before the next
 * Open.
 */
#include "battle/cards/hand/CardsSystem.h"
#include "engine/core/Screen.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

/// The collection, open at a level that has no tutorial.
class CollectionTest : public ScreenTest {
protected:
    void Open(std::string_view setup) {
        driver.Store("displayLevelIndex", 22);
        OpenLobby(setup);
        Play("tap NavBarView._navBarButtons[3]\nwait 0.5");
    }

    void OpenPopup(std::string_view setup) {
        Open(setup);
        Collection().ShowUpgradeCardPopupHandler(Swords());
        Play("wait 0.5");
    }

    void Buy() { Play("tap UpgradeBlock._buttonTrigger\nwait 1"); }
    static CollectionController& Collection() { return The<CollectionController>(); }
    static Card& Swords() { return *Collection().GetCardInCollection("swords")->AssignedCard(); }
};

TEST_F(CollectionTest, PopupTakesDuplicatesWithCoinsButNotWithATicket) {
    OpenPopup(
        "remote BoostersAB.useBoostersForUpgrades true\nset coins 1000\nset tickets 1\n"
        "set inventory_Card \"swords:3\"");
    // The first purchase costs 1000 - 880 = 120 coins and 3 - 1 = 2 duplicates.
    Buy();
    EXPECT_EQ(Saved().coins, 880);
    EXPECT_EQ(Inventory::GetItems(*Swords().entityData), 1);

    // The ticket pays now: the coins and the one duplicate left stay, and the level still rises,
    // to 2 after two purchases.
    Buy();
    EXPECT_EQ(Saved().coins, 880);
    EXPECT_EQ(Saved().tickets, 0);
    EXPECT_EQ(Inventory::GetItems(*Swords().entityData), 1);
    EXPECT_EQ(Swords().CurrentLevel(), 2);
    Play("expect StarsBlock.ActiveStars == 2");
}

TEST_F(CollectionTest, PopupVideoMayPayCoinsAndNeverLeadsToTheShop) {
    OpenPopup("remote RVCoinsReward.IsEnabled true\nremote OffersAB.forceSkipIts true\nset cardUpgrade_swords 8");
    Play("expect UpgradeBlock._lblDiscountedCost.Text == \"+900\"");
    // This tap adds the 900 coins and leaves the level at 8; only the next one raises it to 9,
    // where the block is sold out.
    Buy();
    EXPECT_EQ(Saved().coins, 900);
    EXPECT_EQ(Swords().CurrentLevel(), 8);

    Buy();
    EXPECT_EQ(Swords().CurrentLevel(), 9);
    Play("expect UpgradeBlock.IsSoldOut == true");
}

TEST_F(CollectionTest, RemotePriceListRunsOnPastItsEnd) {
    Open("remote UpgradePrices.IsEnabled true\nremote UpgradePrices.CardUpgradePrices \"0|10|20\"");
    // The entry read lies one past the argument: 0 gives the second, 10. For 7 the list has long
    // ended, so its last price, 20, holds.
    EXPECT_EQ(UpgradeCardPopup::LoadCostsFromRemoteConfig(0), 10);
    EXPECT_EQ(UpgradeCardPopup::LoadCostsFromRemoteConfig(7), 20);
}

TEST_F(CollectionTest, TutorNeverLeavesTheScreenLocked) {
    Open("set cardUpgrade_swords 9");
    int completed = 0;
    const Action count = [&completed] { ++completed; };
    // These three must complete at once, as the driver is not stepped before the count is checked:
    // an unknown card, a call with both flags off, and swords already at its sold-out level 9.
    Collection().ShowTutorOnCard("noSuchCard", true, true, count);
    Collection().ShowTutorOnCard("bear", false, false, count);
    Collection().ShowTutorOnCard("swords", false, true, count);
    EXPECT_EQ(completed, 3);

    Collection().ShowTutorOnCard("bear", true, true, count);
    Play("wait 1");
    EXPECT_EQ(completed, 3);
    // Bear's tutor is still pending here, and hiding the screen must complete it, exactly once.
    // The tap after Show then proves that cards respond again.
    Collection().Hide();
    EXPECT_EQ(completed, 4);
    Collection().Show();
    Play("wait 1\ntap CollectionController._upgradeableCards[0]._btnCard\nwait 1\nexpect stored.deck == \"plus3|\"");
}

TEST_F(CollectionTest, RandomDeckTakesOnlyUnlockedCardsAndOtherwiseLeavesTheHand) {
    Open("remote CollectionAB.useRandomAndBestDeckButtons true");
    const auto fillAtRandom = [this] { Play("tap SortedCollection._btnRandomDeck\nwait 1"); };
    for (const CardData& entry : Catalogue().CollectionCards()) {
        // With every card tinted the random deck has nothing to pick and leaves the hand empty;
        // once swords alone is untinted, it fills all three slots.
        Collection().GetCardInCollection(entry.card->UniversalKey())->SetTintVisible(true);
    }
    fillAtRandom();
    EXPECT_EQ(The<CardsSystem>().GetCardsCountWithoutRandomsAndUnknowns(), 0);

    Collection().GetCardInCollection("swords")->SetTintVisible(false);
    fillAtRandom();
    Play("expect stored.deck == \"swords|swords|swords|\"");
}

TEST_F(CollectionTest, TheListEndsAboveTheDeckButtonsAtEverySize) {
    const auto number = [this](std::string_view path) { return std::stof(driver.Query(path).value()); };
    for (const bool hasButtons : {false, true}) {
        Open(hasButtons ? "remote CollectionAB.useRandomAndBestDeckButtons true" : "");
        for (const auto& [width, height] : {std::pair(828, 1792), {768, 1024}, {720, 1680}}) {
            SCOPED_TRACE(fmt::format("{}x{}, buttons {}", width, height, hasButtons));
            Screen::SetSize(width, height);
            driver.Step(3);
            // The list's y is taken as its top edge and the buttons' y as their centre, hence the
            // full height here and half of it below.
            const float listBottom = number("SortedCollection._scrollViewButton.Object.LocalPosition.y") -
                                     number("SortedCollection._scrollViewButton.UIPanel.Height");
            const float buttonsTop = number("SortedCollection._deckButtonsContainer.LocalPosition.y") +
                                     number("SortedCollection._deckButtonsContainer.UIWidget.Height") / 2;
            if (hasButtons) {
                EXPECT_GE(listBottom, buttonsTop);
            } else {
                EXPECT_LT(listBottom, buttonsTop);
            }
        }
        driver.Quit();
    }
}

TEST_F(CollectionTest, RemoteMergePricesHoldOnlyAsAThree) {
    for (const auto& [prices, coinsLeft] : {std::pair("10|20|30", 970), std::pair("10|20", 500)}) {
        Open(fmt::format(R"(remote UpgradePrices.IsEnabled true
                            remote UpgradePrices.CardMergePrices "{}"
                            set merge_firstCard ""
                            set merge_SecondCard ""
                            set coins 1000)",
                         prices));
        Play(R"(tap SortedCollection._mergeCardsButton
                wait 1
                tap MergePopup._buyLeftCardButton
                tap MergePopup._buyRightCardButton)");
        // With three prices the two cards cost 1000 - 970 = 30; a list of two is not applied, and
        // the same purchases cost 500.
        EXPECT_EQ(Saved().coins, coinsLeft) << prices;
        driver.Quit();
    }
}

}  // namespace
}  // namespace Brackwater
