/*
 * Plays booster openings through scripted taps and compares what the screens show with what the
 * inventory and the save hold. Give queues boosters on the shared controller, TapToOverview walks
 * the one in front to its summary, and the tests then leave it or ask for the bonus. Drawn reads
 * the quantity on screen and Owned the stored count of the same card, so Drawn is read before the
 * tap that leaves the overview.
 */
#include <set>

#include "battle/cards/Card.h"
#include "engine/assets/Resources.h"
#include "engine/text/Localization.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/boosters/BoosterTimer.h"
#include "meta/collection/boosters/BoostersController.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

class BoostersTest : public ScreenTest {
protected:
    static Ref<BaseBooster> Recruit() { return Catalogue().CurrentData().presetBoosters.at(0); }
    static CardBoosterReward& FirstReward() { return *AsCardReward(Recruit()->Rewards().at(0)); }
    /// Of the first card of the booster that is being opened.
    int Drawn() { return std::stoi(driver.Query("BoostersController._current.rewards[0].quantity").value_or("")); }
    static int Owned() { return Inventory::GetItems(*FirstReward().Reward()->entityData); }

    void Give(const std::vector<Ref<BaseBooster>>& boosters) {
        The<BoostersController>().ShowBoosters(boosters).OnHided([this] { ++closings; }).Show();
    }

    /// As fast as the buttons allow.
    void TapToOverview() {
        Play("wait 0.2\ntap BoosterPreview._btnOpen\nuntil BoosterRewardView.IsOpen == true within 1\nwait 0.2");
        // Goes by Recruit's number of rewards, so the helper fits only boosters with as many. The
        // label is read before each tap: four rewards would show 4, 3, 2, 1, and the tap at 1
        // leads to the overview.
        for (size_t left = Recruit()->Rewards().size(); left > 0; --left) {
            Play(fmt::format("expect BoosterRewardView._lblRemaining.Text == \"Cards left: {}\"", left));
            Play("tap BoosterRewardView._btnContinue");
        }
        Play("expect BoosterOverview.IsOpen == true\nwait 0.2");
    }

    // Goes up once per Give call, when its callback runs, not once per booster.
    int closings = 0;
};

TEST_F(BoostersTest, RandomBoostersDealDifferentUnlockedCardsThatAreOfUse) {
    OpenLobby("set displayLevelIndex 22");
    for (BaseBooster* booster : Catalogue().CurrentData().randomBoosters) {
        for (BaseBoosterReward* reward : booster->Rewards()) {
            const Card& card = *AsCardReward(reward)->Reward();
            EXPECT_TRUE(card.IsConsumable() || Catalogue().FindUpgradeRules(card.UniversalKey()))
                << card.UniversalKey();
            Localization::Translate(reward->DisplayName());
        }
        for (int i = 0; i < 30; ++i) {
            std::set<const Card*> cards;
            const BoosterRewards dealt = booster->GenerateRewards();
            for (BaseBoosterReward* reward : dealt) cards.insert(AsCardReward(reward)->Reward());
            EXPECT_EQ(cards.size(), dealt.size());
            EXPECT_GE(dealt.size(), 3u) << booster->Name();
            for (const Card* card : cards) EXPECT_TRUE(card->unlockAtLevel <= 22 && card->unlockAtDioramaIndex < 0);
        }
    }

    Saved().displayLevelIndex = 500;
    std::set<size_t> counts;
    std::set<int> quantities;
    for (int i = 0; i < 200; ++i) {
        counts.insert(Catalogue().GetRandomBooster()->GenerateRewards().size());
        quantities.insert(FirstReward().GenerateReward().quantity);
    }
    // Equality, not inclusion: the 200 draws must hit each of these values and no other. The
    // quantities come from Recruit's first reward, not from the random boosters.
    EXPECT_EQ(counts, (std::set<size_t>{3, 4, 5}));
    EXPECT_EQ(quantities, (std::set{2, 3, 4, 5}));
}

TEST_F(BoostersTest, FastTapsThroughAGrowingQueueGrantEachBoosterOnce) {
    OpenLobby();
    Give({Recruit(), nullptr, Recruit()});
    int expected = 0;
    for (int opened = 0; opened < 3; ++opened) {
        TapToOverview();
        if (opened == 0) Give({Recruit()});
        // Three real boosters are queued by the first check, as the null entry is skipped and
        // another Recruit has joined. The one at its overview still counts as unopened, hence 3,
        // 2, 1.
        Play(fmt::format("wait 0.02\nexpect stored.unopenedBoosters == {}", 3 - opened));
        EXPECT_EQ(closings, 0);
        expected += Drawn();
        Play("tap BoosterOverview._btnContinue");
        EXPECT_EQ(Owned(), expected);
    }
    Play("wait 3\nexpect stored.unopenedBoosters == 0\nexpect visible(BoostersView) == false");
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(closings, 2);
}

TEST_F(BoostersTest, AMoneyRewardTakesItsStepAndGrantsNothing) {
    driver.UseFixture("money-booster");
    OpenLobby();
    const Ref<BaseBooster> booster = Resources::Load<BaseBooster>("Boosters/Purse");
    Give({booster});
    Play(R"(wait 1
            tap BoosterPreview._btnOpen
            wait 1
            expect BoosterRewardView._currentCard == absent
            tap BoosterRewardView._btnContinue
            expect BoosterRewardView._currentCard != absent
            tap BoosterRewardView._btnContinue
            wait 1
            tap BoosterOverview._btnContinue)");
    // Owned counts the card of Recruit's first reward, so the last reward of Purse has to deal
    // that same card for this to hold.
    EXPECT_EQ(Owned(), AsCardReward(booster->Rewards().back())->LastGeneratedReward.quantity);
    EXPECT_EQ(Saved().coins, 0);
    EXPECT_EQ(closings, 1);
}

TEST_F(BoostersTest, WithNothingToOpenTheCallerGoesOn) {
    OpenLobby();
    Give({});
    Give({nullptr});
    // The driver is not stepped between the calls and this check, so both callbacks must have run
    // at once.
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(The<BoostersController>().IsActive());
}

TEST_F(BoostersTest, TheBonusDoublesOnlyWhenItIsPaid) {
    OpenLobby("set tickets 1");
    // The order matters: the first case spends the single ticket, so the second meets the same
    // unavailable video with nothing to pay.
    const std::pair<std::string_view, bool> cases[] = {
        {"video unavailable", true},  // the ticket pays
        {"video unavailable", false},
        {"video ready\nvideo abandoned", false},
        {"video pays", true},
    };
    for (const auto& [video, isPaid] : cases) {
        Play(video);
        const int before = Owned();
        Give({Recruit()});
        TapToOverview();
        Play("tap BoosterOverview._btnRV\nwait 1\nexpect stored.tickets == 0");
        EXPECT_EQ(Owned() - before, Drawn() * (isPaid ? 2 : 1)) << video;
        ASSERT_EQ(The<BoostersController>().IsShown(), isPaid) << video;
        // Without payment the opening has ended by itself, so no overview is left to tap.
        if (!isPaid) continue;
        Play(fmt::format("expect BoosterOverview._cards[0].QuantityText == {}", Drawn() * 2));
        Play("tap BoosterOverview._btnContinue");
    }
    // Only the abandoned and the paid video were asked for; neither the ticket nor the unavailable
    // video leads to this call.
    EXPECT_EQ(Calls(R"("call":"ShowRewardedVideo","placement":"BoosterMultiplier")"), 2);
    Play("expect stored.unopenedBoosters == 0");
}

TEST_F(BoostersTest, AWinBringsAFreeBoosterOnlyAtItsLevels) {
    OpenLobby(
        "remote BoostersAB.useBoostersForUpgrades true\nremote BoostersAB.minLevelToGetBooster 2\n"
        "remote BoostersAB.giveFreeBoosterEveryLevels 2");
    Play("autoplay 1\nexpect BoostersView._boosterPreview._lblBoosterName.Text == \"\"");
    Play("autoplay 1\nexpect BoostersView._boosterPreview._lblBoosterName.Text contains PACK");
}

TEST(BoosterTimerText, NamesTheLargestWholeUnit) {
    // Units are cut, not rounded: 3 * 3600 - 60 seconds are 2 hours and 59 minutes and read "2h".
    // Below zero the text stays at "0s".
    const std::pair<double, std::string_view> cases[] = {
        {26 * 3600, "1d"}, {3 * 3600 - 60, "2h"}, {3599, "59m"}, {90, "1m"}, {45.8, "45s"}, {0.4, "0s"}, {-5, "0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(BoosterTimer::RemainingText(TimeSpan::FromSeconds(seconds)), text);
}

}  // namespace
}  // namespace Brackwater
