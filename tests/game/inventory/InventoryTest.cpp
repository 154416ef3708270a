/*
 * Drives Inventory through a launched game and checks the three places where a change shows: the
 * stored text, the listeners and the warning log. Text planted through the driver goes in before
 * Launch, and changes reach the store with the next Step. Items offered for a video arrive later,
 * so those tests poll the driver until the ad has ended before they count.
 */
#include "engine/text/Localization.h"
#include "game/ServicesTest.h"
#include "game/ads/AdWrapper.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

using InventoryTest = ServicesTest;
const ItemId Knight{EntityKind::Card, "knight"};

TEST_F(InventoryTest, EachChangeIsStoredWithItsFrame) {
    Launch();
    Inventory::AddItems(Knight, 2);
    Inventory::SetItems({EntityKind::Card, "archer"}, 5);
    driver.Step();
    Play(R"(expect stored.inventory_Card == "knight:2|archer:5"
            expect stored.inventory_Unit == absent)");

    // The second launch starts from the stored text. Two knights less 1 and then 9 stop at none
    // instead of going negative, and -1 archers count as none, so the key holds an empty text.
    Launch();
    EXPECT_EQ(Inventory::RemoveItems(Knight, 1), 1);
    Inventory::RemoveItems(Knight, 9);
    Inventory::SetItems({EntityKind::Card, "archer"}, -1);
    driver.Step();
    EXPECT_EQ(driver.Stored("inventory_Card"), SettingValue(std::string()));
}

TEST_F(InventoryTest, MalformedEntriesAreSkipped) {
    // Only knight:2 and archer:5 are kept. The other six each cost a warning: no count, a count
    // that is no number, an empty entry, a negative count, a second knight and a count too big for
    // an int.
    driver.Store("inventory_Card", std::string("bare|a:x|knight:2||b:-1|knight:9|c:99999999999|archer:5"));
    Launch();
    EXPECT_EQ(Inventory::GetItems(EntityKind::Card).size(), 2u);
    EXPECT_EQ(Inventory::GetItems(Knight), 2);
    EXPECT_EQ(log.Texts(LogType::Warning).size(), 6u);
}

TEST_F(InventoryTest, ListenersHearEveryChangeOfTheirKind) {
    Launch();
    std::vector<int> counts;
    Inventory::SubscribeToInventoryChanges(EntityKind::Card, [&](const std::string&, int n) { counts.push_back(n); });
    Inventory::AddItems(Knight, 3);
    Inventory::AddItems({EntityKind::Unit, "knight"}, 7);
    Inventory::RemoveItems(Knight, 3);
    Inventory::RemoveItems(Knight, 1);
    // The seven units are not heard, and taking a knight when none is left still reports 0.
    EXPECT_THAT(counts, testing::ElementsAre(3, 0, 0));
}

TEST_F(InventoryTest, AVideoChangesItOnlyWhenItPays) {
    Launch();
    // The abandoned video comes first, so that its 0 is not hidden by the two knights that the
    // paying one adds.
    for (const auto& [outcome, count] : {std::pair{"abandoned", 0}, {"pays", 2}}) {
        Play(fmt::format("video {}", outcome));
        ASSERT_TRUE(driver.Until([] { return AdWrapper::Rewarded().IsReady(); }));
        EXPECT_TRUE(Inventory::AddItemsRV(Knight, 2, "place"));
        // Refused because the first request is still being watched; otherwise one video could pay
        // twice.
        EXPECT_FALSE(Inventory::AddItemsRV(Knight, 2, "place"));
        ASSERT_TRUE(driver.Until([] { return !Inventory::IsWatchingAd(); }));
        EXPECT_EQ(Inventory::GetItems(Knight), count);
    }
}

using InventoryInGameTest = ScreenTest;

TEST_F(InventoryInGameTest, WithoutAVideoItSaysSoAndChangesNothing) {
    OpenLobby("video unavailable");
    EXPECT_FALSE(Inventory::AddItemsRV(Knight, 2, "place"));
    EXPECT_FALSE(Inventory::IsWatchingAd());
    EXPECT_EQ(Inventory::GetItems(Knight), 0);
    EXPECT_EQ(driver.Query("PopupNotifyView.description.text"), Localization::Translate("popupNotify_advNotReady"));
}

}  // namespace
}  // namespace Brackwater
