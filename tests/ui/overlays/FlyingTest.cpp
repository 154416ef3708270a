/*
 * Checks the icons that fly to a counter and the labels that rise over the battle. The coin tests
 * write events and completions into `calls` and compare their order; the label tests compare the
 * captions on display. Both controllers belong to the running game, so time passes only through
 * the driver's steps and waits.
 */
#include "ui/KitTest.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {
namespace {

class FlyingCoinsTest : public KitTest {
protected:
    static FlyingCoinsController& Coins() { return The<FlyingCoinsController>(); }
    // The last argument is the place where the icons arrive, as the test on their reuse checks.
    static FlyingCoinsController& Spawn(CoinType type, int amount) {
        return Coins().SpawnCoins(type, amount, {}, {300, 800, 0});
    }
};

TEST_F(FlyingCoinsTest, EachKindRaisesItsOwnEventsOncePerIcon) {
    Coins().EventCoinSpawn.Add(&Coins(), Note("c"));
    Coins().EventCoinCollect.Add(&Coins(), Note("C"));
    Coins().EventExperienceSpawn.Add(Note("x"));
    Coins().EventExperienceCollect.Add(Note("X"));
    for (const Enumerator& kind : Enumerators<CoinType>()) {
        Spawn(CoinType(kind.value), 2).OnComplete(Note("!"));
        driver.Wait(2);
        // Two icons give two spawns, two collects and one completion. The exchange also empties
        // `calls` for the next kind.
        EXPECT_EQ(std::exchange(calls, ""), kind.name == "Experience" ? "xxXX!" : "ccCC!") << kind.name;
    }
}

TEST_F(FlyingCoinsTest, ALaterBatchReplacesTheCountAndTheCallback) {
    Coins().EventCoinCollect.Add(&Coins(), Note("C"));
    Spawn(CoinType::Coin, 3).OnComplete(Note("first"));
    // Replaces the first batch while its icons are in the air: the completion comes after two
    // arrivals, "first" never runs, and the other three icons are still collected.
    Spawn(CoinType::Coin, 2).OnComplete(Note("!"));
    driver.Wait(2);
    EXPECT_EQ(calls, "CC!CCC");
}

TEST_F(FlyingCoinsTest, AListenerMayRecallTheIconsStillInTheAir) {
    // The listener recalls the icons while an arrival is being announced, so the controller must
    // bear losing them at that moment. Of 20 icons only the first one arrives.
    Coins().EventCoinCollect.Add(&Coins(), [this] {
        calls += "arrived ";
        Coins().Recall(CoinType::Coin);
    });
    Spawn(CoinType::Coin, 20);
    driver.Wait(8);
    EXPECT_EQ(calls, "arrived ");
}

TEST_F(FlyingCoinsTest, ABatchWithoutIconsCompletesAtTheNextStep) {
    // `OnComplete` is attached after `SpawnCoins` has returned, so completing inside that call
    // would miss it. The callback of the first batch spawns another one, which needs the second
    // step.
    Spawn(CoinType::Coin, 0).OnComplete([this] { Spawn(CoinType::Coin, -1).OnComplete(Note("empty ")); });
    driver.Step(2);
    EXPECT_EQ(calls, "empty ");

    // Takes away the gem's entry and every icon of that type, the inactive ones included, so the
    // controller has nothing to spawn from. The batch still completes, and the log names the kind.
    std::erase_if(Coins().View().coins, [](const auto& item) { return item.type == CoinType::Gem; });
    for (FlyingCoin* coin : Coins().View().GetObject().GetComponentsInChildren<FlyingCoin>(Include::Inactive)) {
        coin->type = CoinType::Coin;
    }
    Spawn(CoinType::Gem, 5).OnComplete(Note("unknown"));
    driver.Step();
    EXPECT_EQ(calls, "empty unknown");
    EXPECT_THAT(driver.TakeUnexpectedErrors(), testing::ElementsAre(testing::HasSubstr("Gem")));
}

TEST_F(FlyingCoinsTest, IconsArriveAndAreUsedAgain) {
    Spawn(CoinType::Ticket, 40);
    const auto icons = Coins().View().GetObject().GetComponentsInChildren<FlyingCoin>();
    // Counted while the first 40 icons are out. The second batch must find them free again and add
    // no child.
    const int made = Coins().View().GetObject().ChildCount();
    driver.Wait(2);
    ASSERT_EQ(icons.size(), 40u);
    EXPECT_LT(Distance(icons[0]->GetObject().LocalPosition(), {300, 800, 0}), 0.01f);
    Spawn(CoinType::Ticket, 40);
    EXPECT_EQ(Coins().View().GetObject().ChildCount(), made);
}

class FlyingLabelsTest : public KitTest {
protected:
    static FlyingLabelsController& Labels() { return The<FlyingLabelsController>(); }

    // Joins the captions in the order in which the view holds the labels, which need not be the
    // order of spawning: the first test spawns "tip" last and reads it first.
    static std::string Shown() {
        std::string all;
        for (const auto* label : Labels().View().GetObject().GetComponentsInChildren<FlyingLabel>()) {
            all += label->Caption() + " ";
        }
        return all;
    }
};

TEST_F(FlyingLabelsTest, ANearLabelOfTheSameKindIsTakenOver) {
    Labels().SpawnLabel(5, {0, 0, 0}, LabelKind::Dollar);
    // Near enough to be added to the first label, 5 + 7 = 12, with the kind given by name.
    // `Replace` then sets 3 instead of adding; the label at x 6 is too far away, and the tip is of
    // another kind.
    Labels().SpawnLabel(7, {0.5f, 0, 3}, "Dollar");
    EXPECT_EQ(Shown(), "+12 ");
    Labels().SpawnLabel(3, {0.5f, 0, 0}, LabelKind::Dollar, FlyingLabelsController::ValueMode::Replace);
    Labels().SpawnLabel(9, {6, 0, 0}, LabelKind::Dollar);
    Labels().SpawnLabel("tip", {0.5f, 0, 0}, LabelKind::Tip);
    EXPECT_EQ(Shown(), "tip +3 +9 ");

    driver.Wait(3);
    // The earlier labels have gone by now, so counting starts again at 1.
    Labels().SpawnLabel(1, {0.5f, 0, 0}, LabelKind::Dollar);
    EXPECT_EQ(Shown(), "+1 ");
}

TEST_F(FlyingLabelsTest, LabelsThatAppearTogetherAtOnePlaceDoNotCoverEachOther) {
    // A card played on a group: its tip at the drop, the change over each unit, the coins of two that fell, and the
    // tip of a second card played close by.
    const Vec3 units[] = {{-1.8f, 0, -1}, {-0.6f, 0, -1}, {0.6f, 0, -1}, {1.8f, 0, -1}};
    // Guards the premise: the outer units are so close on the screen that labels over each of them
    // would collide.
    ASSERT_LT(Distance(ConvertToUICoordinates(units[0]), ConvertToUICoordinates(units[3])), 200);
    Labels().SpawnLabel("First play!", {}, LabelKind::Tip);
    for (const Vec3& unit : units) Labels().SpawnLabel("-50% HP", unit, LabelKind::TipSmall);
    for (const Vec3& unit : {units[1], units[2]}) {
        Labels().SpawnLabel(10, unit, LabelKind::Dollar, FlyingLabelsController::ValueMode::Replace);
    }
    Labels().SpawnLabel("First play!", {1.2f, 0, -1.2f}, LabelKind::Tip);
    // Labels of one kind have merged: four "-50% HP" into one, two tips into one, and the coins
    // stay at +10 because they replace.
    EXPECT_EQ(Shown(), "First play! -50% HP +10 ");

    // Where a text lies: one line high, as wide as its box, around its middle.
    const auto textOf = [](const FlyingLabel& label) {
        const auto& text = *label.GetComponentInChildren<UILabel>();
        // The text may sit on the label's own object or on a child. Only a child's position is
        // added, or the label's own would count twice.
        const Vec2 middle =
            Vec2(label.GetObject().LocalPosition()) +
            (&text.GetObject() == &label.GetObject() ? Vec2(0) : Vec2(text.GetObject().LocalPosition()));
        const Vec2 half = Vec2(text.Width(), text.fontSize) / 2.0f;
        return Rect{middle - half, middle + half};
    };
    for (int step = 0; step < 10; ++step) {
        // Read again at each step, since labels move and run out. Each pair is compared once, from
        // 0 to 2.25 seconds.
        const auto shown = Labels().View().GetObject().GetComponentsInChildren<FlyingLabel>();
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(textOf(*shown[i]).Intersection(textOf(*shown[j])).IsEmpty())
                    << shown[i]->Caption() << " covers " << shown[j]->Caption() << " after " << step * 0.25 << " s";
            }
        }
        driver.Wait(0.25);
    }
}

TEST_F(FlyingLabelsTest, TakingOverAFadingLabelGivesItAFullLife) {
    Labels().SpawnLabel("a", {});
    driver.Wait(1.5);
    Labels().SpawnLabel("b", {});
    // 3.4 seconds after "a" but only 1.9 after "b", whose text still shows. It is gone at 2.1, so
    // the life was counted afresh from the takeover.
    driver.Wait(1.9);
    EXPECT_EQ(Shown(), "b ");
    driver.Wait(0.2);
    EXPECT_EQ(Shown(), "");
}

TEST_F(FlyingLabelsTest, ABusyKindDropsTheText) {
    // The places are one unit apart, and two labels are all that this kind shows at once. The
    // third text is dropped with a log line, not an error, which `TearDown` would refuse.
    for (int i = 0; i < 3; ++i) Labels().SpawnLabel(std::to_string(i), {i, 0, 0}, LabelKind::Fight);
    EXPECT_EQ(Shown(), "0 1 ");
    Play("expect log contains \"Can't spawn label `Fight`\"");
}

}  // namespace
}  // namespace Brackwater
