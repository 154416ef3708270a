#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

// The collection lesson's steps as a player takes them: the Cards tab, Troop and Double into the deck, the free upgrade
// of the third card, that card into the deck, and back to the lobby. Each ends in the frame of its tap.
constexpr auto OpenCards = "tap NavBarView._navBarButtons[3]";
constexpr auto TapGuided = "wait 1.5\ntap CollectionCardTutor._assignedCardContainer._btnCard";
constexpr auto Use = "wait 1\ntap UpgradeOrUsePopup.useButtonWidget";
constexpr auto PressUpgrade = "wait 1\ntap UpgradeOrUsePopup.upgradeButtonWidget";
constexpr auto FreeUpgrade = "wait 1\ntap UpgradeCardPopup._upgradeBlocks[0]._buttonTrigger";
constexpr auto CloseUpgrade = "wait 1\ntap UpgradeCardPopup._btnClosePopup";
constexpr auto BackToLobby = "wait 1.5\ntap NavBarView._navBarButtons[2]";

const std::vector<const char*> Lesson = {OpenCards,    TapGuided,   Use,          TapGuided, Use, TapGuided,
                                         PressUpgrade, FreeUpgrade, CloseUpgrade, TapGuided, Use, BackToLobby};

struct Moment {
    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

    const char* name;
    int steps;  // of the lesson, before the game ends
};

const Moment Moments[] = {
    {"TheCardsTabHand", 0},  {"TheFirstCard", 1},   {"TheFirstChoice", 2},  {"TheFirstUse", 3},
    {"TheSecondUse", 5},     {"TheThirdChoice", 6}, {"TheUpgradePopup", 7}, {"TheFreeUpgrade", 8},
    {"TheUpgradeClosed", 9}, {"TheLastChoice", 10}, {"TheLastUse", 11},     {"TheLobby", 12},
};

/// The layout of the catalogue, and the third card of its lesson, which is upgraded for free.
struct Layout {
    friend void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

    const char* name;
    const char* remote;
    const char* upgraded;
};

const Layout Layouts[] = {
    {"Plain", "", "swords"},
    {"Sorted", "remote EntitiesRegistryAB.switchToEntitesRegistry 1\nremote CollectionAB.useSortedCollection true",
     "bear"},
};

/// The collection lesson at level 21, followed to its end as a player would.
class LessonTest : public ScreenTest {
protected:
    std::string Query(std::string_view query) { return driver.Query(query).value_or("absent"); }

    /// The stored deck's cards in the order of their keys: each save and deal of a deck turns it round, so a relaunch
    /// keeps the cards and not their order.
    std::vector<std::string> StoredDeck() {
        std::string deck = Query("stored.deck");
        std::vector<std::string> keys;
        for (size_t end; (end = deck.find('|')) != std::string::npos; deck.erase(0, end + 1)) {
            keys.push_back(deck.substr(0, end));
        }
        std::ranges::sort(keys);
        return keys;
    }

    /// Follows the lesson's hands to its end, as a player would, and gives the cards that it offered to use.
    std::vector<std::string> FinishLesson() {
        std::vector<std::string> used;
        if (Query("stored.isCardsTutorialCompleted") == "1") return used;
        EXPECT_EQ(Query("visible(NavBarView._navBarButtons[3]._tutorialHand)"), "true");
        Play(OpenCards);
        for (int step = 0; step < 8 && Query("count(CollectionCardTutor)") != "0"; ++step) {
            Play(TapGuided);
            Play("wait 1");
            if (Query("visible(UpgradeOrUsePopup.tutorOnUpgradeButton)") == "true") {
                Play(PressUpgrade);
                Play(FreeUpgrade);
                Play(CloseUpgrade);
            } else {
                used.push_back(Query("CollectionCardTutor._assignedCardContainer.AssignedCard.UniversalKey"));
                Play(Use);
            }
        }
        Play(BackToLobby);
        return used;
    }
};

class KeptLessonTest : public LessonTest, public testing::WithParamInterface<std::tuple<Moment, End, Layout>> {};

// Wherever the game ends during the collection lesson, the next launch goes on from the first step not done, and the
// lesson ends with the deck and the upgrade of an uncut one: each card put in once, one free upgrade.
TEST_P(KeptLessonTest, TheRelaunchGoesOnFromTheFirstStepNotDone) {
    const auto& [moment, end, layout] = GetParam();
    OpenLobby(fmt::format("set displayLevelIndex 21\nset coins 500\n{}", layout.remote));
    for (int step = 0; step < moment.steps; ++step) Play(Lesson[step]);
    EndGame(end);
    const std::vector<std::string> deckAtTheEnd = StoredDeck();

    driver.Launch();
    AwaitLobby();
    for (const std::string& card : FinishLesson()) {
        EXPECT_THAT(deckAtTheEnd, testing::Not(testing::Contains(card))) << "offered again to be used";
    }
    Play("wait 1");
    EXPECT_EQ(Query("stored.isCardsTutorialCompleted"), "1");
    std::vector<std::string> lessonDeck = {"plus5", "times2", layout.upgraded};
    std::ranges::sort(lessonDeck);
    EXPECT_EQ(StoredDeck(), lessonDeck) << Query("stored.deck");
    EXPECT_EQ(Query(fmt::format("stored.cardUpgrade_{}", layout.upgraded)), "1");
    EXPECT_EQ(Query("stored.coins"), "500");
    EXPECT_EQ(Query("visible(NavBarView._navBarButtons[3]._tutorialHand)"), "false");
}

std::string NameOf(const testing::TestParamInfo<KeptLessonTest::ParamType>& row) {
    const auto& [moment, end, layout] = row.param;
    return fmt::format("{}_{}_{}", moment.name, NameOf(end), layout.name);
}

INSTANTIATE_TEST_SUITE_P(, KeptLessonTest,
                         testing::Combine(testing::ValuesIn(Moments), testing::ValuesIn(Ends),
                                          testing::ValuesIn(Layouts)),
                         NameOf);

/// A stored progress that no lesson leaves, and what the lesson makes of it.
struct Damaged {
    friend void PrintTo(const Damaged& damaged, std::ostream* out) { *out << damaged.name; }

    const char* name;
    std::string_view setup;
    std::string_view warning;
    std::vector<std::string> used;  // the cards that the lesson offers to use
    std::string_view upgrade;       // Swords's stored level
};

const Damaged DamagedProgress[] = {
    {"Negative", "set cardsTutorialItemsDone -3", "out of range", {"plus5", "times2", "swords"}, "1"},
    {"BeyondTheCards", "set cardsTutorialItemsDone 99", "the lesson is over", {}, "absent"},
    // The upgrade noted as done belongs to Double, which has none; Swords's is still given.
    {"AnUpgradeOfAnotherCard",
     "set cardsTutorialItemsDone 1\nset cardsTutorialUpgradeDone 1",
     {},
     {"times2", "swords"},
     "1"},
};

class DamagedLessonTest : public LessonTest, public testing::WithParamInterface<Damaged> {};

TEST_P(DamagedLessonTest, IsReadWithAWarningAsTheNearestSoundOne) {
    const Damaged& damaged = GetParam();
    OpenLobby(fmt::format("set displayLevelIndex 21\nset coins 500\n{}", damaged.setup));
    if (!damaged.warning.empty()) EXPECT_EQ(Logged(damaged.warning), 1) << Query("log");
    EXPECT_EQ(FinishLesson(), damaged.used);
    EXPECT_EQ(Query("stored.isCardsTutorialCompleted"), "1");
    EXPECT_EQ(Query("stored.cardUpgrade_swords"), damaged.upgrade);
}

INSTANTIATE_TEST_SUITE_P(, DamagedLessonTest, testing::ValuesIn(DamagedProgress),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace Brackwater
