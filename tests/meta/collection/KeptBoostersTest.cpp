#include <list>

#include "battle/units/combat/Health.h"
#include "engine/host/SettingsStore.h"
#include "framework/utils/TextForms.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "levels/LevelTest.h"
#include "meta/collection/boosters/BoostersController.h"
#include "playtest/player/Menus.h"

namespace Brackwater {
namespace {

/// Where boosters come from. `Pay` plays each from a fresh save until all of its boosters are paid for.
enum class Source { Shop, Offer, BattlePass, Castle, Debriefing };

constexpr auto PreviewShows = "until BoostersController.IsShown == true within 30\nwait 1";
constexpr auto Open = "tap BoosterPreview._btnOpen\nuntil BoosterRewardView.IsOpen == true within 2\nwait 0.5";
constexpr auto ToOverview = "tap BoosterRewardView._btnContinue until BoosterOverview.IsOpen == true";

/// How far the player has gone into the opening when the game ends.
struct Cut {
    const char* name;
    std::vector<const char*> steps;  // after the frame in which all the boosters are paid for
};

const Cut Cuts[] = {
    {"Paid", {}},
    {"Preview", {PreviewShows}},
    {"FirstCard", {PreviewShows, Open}},
    {"Overview", {PreviewShows, Open, ToOverview}},  // its cards not yet dealt
};

using Cards = std::map<std::string, int>;

class KeptBoostersTest : public LevelTest {
protected:
    /// Runs the game from a fresh save of its own, on the same seed and clock as every other run.
    void Restart() {
        _saves.emplace_back();
        driver.host.services.settings = &_saves.back();
        driver.clock = {};
    }

    /// Until all the boosters of the source are paid for.
    void Pay(Source source) {
        Start(source);
        Play(fmt::format("until stored.unopenedBoosters == {} within 2", BoostersOf(source)));
    }

    static int BoostersOf(Source source) {
        switch (source) {
            case Source::Offer: return 2;
            case Source::Castle: return 3;
            default: return 1;
        }
    }

    void Start(Source source) {
        switch (source) {
            case Source::Shop:
                Play(R"(set displayLevelIndex 22
                        set isCardsTutorialCompleted 1
                        remote BoostersAB.useBoostersForUpgrades true)");
                ScreenTest::OpenLobby();
                return Play("tap NavBarView._navBarButtons[4]\nwait 1\ntap ShopView.booster_video");
            case Source::Offer:
                Play(R"(set displayLevelIndex 22
                        set isCardsTutorialCompleted 1
                        remote OffersAB.useOffers true
                        remote OffersAB.secondsToShowNextBanner 600)");
                ScreenTest::OpenLobby();
                return Play(R"(tap NavBarView._navBarButtons[4]
                               wait 1
                               tap ShopView.titan
                               wait 1
                               tap OfferView._currentOffer._buyButton
                               until stored.pack_titan == 1 within 1)");
            case Source::BattlePass:
                Play("set battlePassCurrentID 1\nset battlePassExp 21\nremote BattlePassAB.IsEnabled true");
                ScreenTest::OpenLobby();
                return Play(R"(wait 3
                               tap BattlePassView.btnLevelBadge
                               wait 1.5
                               tap BattlePassView._items[4]._btnClaim)");
            case Source::Castle:
                Play("set displayLevelIndex 2\nremote CollectionUnlockLevel.LevelIndex 2");
                Win();
                return StormTheTowers();
            case Source::Debriefing:
                Play(R"(set displayLevelIndex 2
                        remote BoostersAB.useBoostersForUpgrades true
                        remote BoostersAB.minLevelToGetBooster 2
                        remote BoostersAB.giveFreeBoosterEveryLevels 2)");
                return Win();
        }
    }

    void Win() {
        OpenLobby(OneStageScene);
        Play("tap LobbyView.btnStart\nwait 1");
        KillAll(Owner::Enemy);
        Play("until LevelCompletion.IsLevelCompleted == true within 1");
    }

    /// Fells them one blow after another, each of which wins a booster.
    void StormTheTowers() {
        Play(R"(until LevelFinalCastleTowers._isMassacreStarted == true within 15
                until visible(LevelFinalCountdownTimer._lblTimer) == true within 2)");
        for (int blow = 0; blow < 4; ++blow) {
            Units().EnemyUnits().front()->TakeDamage(1000);
            driver.Wait(0.1);
        }
    }

    /// Opens one with all the cards of the shipped preset booster.
    static void GiveRecruit() {
        The<BoostersController>().ShowBooster(Catalogue().CurrentData().presetBoosters.at(0)).Show();
    }

    /// Goes on through every booster that shows, and through what comes between them, until none is left.
    void OpenAll() {
        using Playtest::Menus::TryTap;
        constexpr std::string_view Buttons[] = {"BoosterPreview._btnOpen", "BoosterRewardView._btnContinue",
                                                "BoosterOverview._btnContinue", "NewCardView.btnOk"};
        for (int step = 0; step < 400; ++step) {
            if (Unopened() == 0 && driver.Query("BoostersController.IsShown") == "false") return;
            std::ranges::any_of(Buttons, [&](std::string_view button) { return TryTap(driver, button); });
            driver.Wait(0.25);
        }
        FAIL() << "The boosters never ended";
    }

    std::string Stored(std::string_view key) { return driver.Query(fmt::format("stored.{}", key)).value_or(""); }
    int Unopened() { return TryParseInt(Stored("unopenedBoosters")).value_or(0); }

    /// The cards owned, by universal key.
    Cards Owned() {
        Cards cards;
        for (const std::string& entry : Split(Stored("inventory_Card"), '|')) {
            const std::vector<std::string> parts = Split(entry, ':');
            if (parts.size() == 2) cards[parts[0]] = TryParseInt(parts[1]).value_or(0);
        }
        return cards;
    }

private:
    std::list<SettingsStore> _saves;
};

class KeptBoostersOfEachSource : public KeptBoostersTest, public testing::WithParamInterface<Source> {};

// A booster is dealt once, when it is won: whenever the game ends before its cards are granted, the next launch opens
// it with the cards that it would have given.
TEST_P(KeptBoostersOfEachSource, OpenAfterAQuitOrAKillWithTheCardsThatTheyWouldHaveGiven) {
    Restart();
    Pay(GetParam());
    Play(PreviewShows);
    OpenAll();
    const Cards uncut = Owned();
    ASSERT_FALSE(uncut.empty());
    driver.Kill();

    for (const Cut& cut : Cuts) {
        for (const End end : Ends) {
            const std::string name = fmt::format("{} {}", cut.name, NameOf(end));
            Restart();
            Pay(GetParam());
            for (const char* step : cut.steps) Play(step);
            EndGame(end);
            EXPECT_GT(Unopened(), 0) << name;

            driver.Launch();
            AwaitLobby();
            Play(PreviewShows);
            OpenAll();
            EXPECT_EQ(Owned(), uncut) << name;
            driver.Kill();
        }
    }
}

// A save from before the cards were stored holds only a number of unopened boosters. They are dealt when they are
// opened, and kept from then.
TEST_F(KeptBoostersTest, ThoseOfAnOlderSaveAreDealtOnceAndKept) {
    const auto openOlderSave = [this] {
        Restart();
        Play("set displayLevelIndex 22\nset unopenedBoosters 2");
        ScreenTest::OpenLobby();
        Play(PreviewShows);
    };
    openOlderSave();
    OpenAll();
    const Cards uncut = Owned();
    ASSERT_FALSE(uncut.empty());
    driver.Kill();

    openOlderSave();
    EXPECT_EQ(Split(Stored("unopenedBoosterRewards"), '|').size(), 2u);
    EXPECT_EQ(Logged("2 unopened boosters that were stored without their cards are dealt now"), 1);
    driver.Kill();
    driver.Launch();
    AwaitLobby();
    Play(PreviewShows);
    OpenAll();
    EXPECT_EQ(Owned(), uncut);
    EXPECT_EQ(Logged("dealt now"), 0);
}

// An entry that does not name a booster, or a reward and quantity that it can deal, is refused with a warning, and a
// random booster takes its place; the sound entry beside it opens as it was stored.
TEST_F(KeptBoostersTest, ADamagedEntryGivesWayToAFreshBooster) {
    constexpr auto Sound = "Boosters/Recruit=0:5,3:1";
    const Cards soundCards = {{"swords", 5}, {"dragon", 1}};
    const char* damaged[] = {
        "Boosters/Gone=0:2",        "Settings/Catalogue=0:2",
        "Boosters/Beasts=11:2",     "Boosters/Beasts=0:6",
        "Boosters/Beasts=0:-1",     "Boosters/Beasts=0",
        "Boosters/Beasts=x:2",      "Boosters/Beasts",
        "Boosters/Beasts=0:2,,1:2", "",
    };
    for (const char* entry : damaged) {
        Restart();
        driver.Store("unopenedBoosterRewards", fmt::format("{}|{}", Sound, entry));
        Play("set displayLevelIndex 22\nset unopenedBoosters 2");
        ScreenTest::OpenLobby();
        Play(PreviewShows);
        EXPECT_EQ(Logged("Skipped 1 malformed entries of unopenedBoosterRewards"), 1) << entry;
        EXPECT_EQ(Logged("1 unopened boosters that were stored without their cards are dealt now"), 1) << entry;
        Play(Open);
        Play(ToOverview);
        Play("wait 2");
        EXPECT_EQ(Owned(), soundCards) << entry;
        OpenAll();
        EXPECT_GT(Owned().size(), soundCards.size()) << entry;
        driver.Kill();
    }
}

// The overview's bonus grants the cards once more in the frame in which the ticket or the video pays, and the cards
// were granted and the booster counted as opened before: cut at any step, the game has paid them once or twice, and
// opens nothing again.
TEST_F(KeptBoostersTest, TheOverviewsBonusCutAtAnyStepIsPaidOnce) {
    constexpr auto AskForTheVideo =
        "video asks\ntap BoosterOverview._btnRV\nuntil visible(StandInPanel.btnCancel) == true";
    const struct {
        const char* name;
        std::vector<const char*> steps;
        bool isPaid;
        int tickets = 0;
    } cases[] = {
        {"BeforeTheBonus", {}, false},
        {"TheVideoShowing", {AskForTheVideo}, false},
        {"TheVideoAbandoned", {AskForTheVideo, "tap StandInPanel.btnCancel\nwait 0.5"}, false},
        {"TheVideoPaid", {AskForTheVideo, "until visible(StandInPanel.btnCancel) == false within 60"}, true},
        {"TheVideoPaidAndNotClosed", {"video lingers\ntap BoosterOverview._btnRV\nwait 0.05"}, true},  // closes later
        {"TheCardsDoubling", {"tap BoosterOverview._btnRV\nwait 0.3"}, true},
        {"TheCardsDoubled", {"tap BoosterOverview._btnRV\nwait 3"}, true},
        {"TheTicketPaid", {"tap BoosterOverview._btnRV"}, true, 1},
    };
    for (const auto& test : cases) {
        for (const End end : Ends) {
            const std::string name = fmt::format("{} {}", test.name, NameOf(end));
            Restart();
            Play(fmt::format("video pays\nset displayLevelIndex 22\nset tickets {}", test.tickets));
            ScreenTest::OpenLobby();
            GiveRecruit();
            Play(PreviewShows);
            Play(Open);
            Play(ToOverview);
            Play("wait 2");
            const Cards once = Owned();
            ASSERT_EQ(once.size(), 4u) << name;
            for (const char* step : test.steps) Play(step);
            EndGame(end);

            Play("video pays");
            driver.Launch();
            AwaitLobby();
            Play("wait 3\nexpect BoostersController.IsShown == false\nexpect stored.unopenedBoosters == 0");
            Cards expected = once;
            for (auto& [card, count] : expected) count *= test.isPaid ? 2 : 1;
            EXPECT_EQ(Owned(), expected) << name;
            EXPECT_EQ(Stored("tickets"), "0") << name;
            driver.Kill();
        }
    }
}

std::string NameOf(const testing::TestParamInfo<Source>& row) {
    constexpr const char* Names[] = {"Shop", "Offer", "BattlePass", "Castle", "Debriefing"};
    return Names[int(row.param)];
}

INSTANTIATE_TEST_SUITE_P(, KeptBoostersOfEachSource,
                         testing::Values(Source::Shop, Source::Offer, Source::BattlePass, Source::Castle,
                                         Source::Debriefing),
                         NameOf);

}  // namespace
}  // namespace Brackwater
