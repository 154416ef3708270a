/*
 * Checks the daily missions from the stored slots to the progress made by cards in battle. Slots,
 * progress and the refresh date are stored before the launch, and the manager's list is compared
 * afterwards. A slot's text, such as "2_1", is also the key under which that mission's progress is
 * stored.
 */
#include "battle/cards/CardPlayTest.h"
#include "framework/utils/TextForms.h"
#include "meta/progression/DailyReset.h"
#include "meta/progression/missions/MissionManager.h"
#include "support/TempAssets.h"

namespace Brackwater {
namespace {

const std::vector<Mission>& Missions() {
    return MissionManager::Instance()->CurrentMissions();
}

TEST(DailyResetTest, IsTheNextStrikeOfTheHour) {
    // The result is strictly later than the given time: one second before four gives the same day,
    // four o'clock itself the next day. Hour 24 means the coming midnight, which may also change
    // the year.
    EXPECT_EQ(DailyReset::NextAfter({2030, 1, 10, 3, 59, 59}, 4), DateTime(2030, 1, 10, 4));
    EXPECT_EQ(DailyReset::NextAfter({2030, 1, 10, 4}, 4), DateTime(2030, 1, 11, 4));
    EXPECT_EQ(DailyReset::NextAfter({2030, 12, 31, 10}, 24), DateTime(2031, 1, 1));
}

class MissionsTest : public GameTest {
protected:
    void Launch() {
        driver.Launch();
        Play("until visible(LobbyView.btnStart) == true\n wait 1");
    }
};

TEST_F(MissionsTest, MalformedStoredValuesCountAsAbsent) {
    // Each text damages the first slot and, with a minus sign in front, the date; from the second
    // round on, the third slot holds the text of the round before.
    for (const char* damaged : {"", "soon", "1", "1_", "1_x", "1_7", "1_1_1", "-5", "99999999999999999999999"}) {
        SCOPED_TRACE(damaged);
        driver.Store("CURRENT_MISSION_1", damaged);
        driver.Store("CURRENT_MISSION_2", "4_2");
        driver.Store("MISSION_LAST_REFRESH_DATE", fmt::format("-{}", damaged));
        Launch();
        ASSERT_EQ(Missions().size(), 3u);
        // The one intact mission comes first although it was stored in the second slot; the
        // missions that refill the list follow it.
        EXPECT_EQ(Missions()[0].Data->ID, 4);
        EXPECT_EQ(driver.Query("stored.MISSION_LAST_REFRESH_DATE"), std::to_string(DateTime(2030, 1, 11).Ticks()));
        driver.Quit();
        driver.Store("CURRENT_MISSION_3", damaged);
    }
}

TEST_F(MissionsTest, AnUnknownMissionLeavesItsSlotEmpty) {
    driver.Store("CURRENT_MISSION_2", "777_2");
    Launch();
    EXPECT_EQ(Missions().size(), 2u);
    // Unlike a malformed value, a well-formed one with an unknown number is neither replaced nor
    // erased.
    EXPECT_EQ(driver.Query("stored.CURRENT_MISSION_2"), "777_2");
}

TEST_F(MissionsTest, TooFewKindsLeaveSlotsEmptyAndEveryMatchCounts) {
    const TempAssets assets;
    assets.Write("Settings/Missions", R"({ "MissionManager": { "_missionsData": [
        { "ID": 1, "Description": "dailyMissions_kill" }, { "ID": 2, "Description": "dailyMissions_kill" }] } })");
    driver.host.assetFolders.push_back(assets.Folder());
    // Old progress under the keys of the missions to be drawn. Both read 1 after one kill, not 10,
    // so drawing a mission starts it from zero.
    driver.Store("1_1", 9);
    driver.Store("2_1", 9);
    Launch();
    MissionManager::IncrementMissionObjective(MissionType::KILL);
    ASSERT_EQ(Missions().size(), 2u);
    EXPECT_NE(Missions()[0].Data, Missions()[1].Data);
    for (const Mission& mission : Missions()) EXPECT_EQ(mission.CurrentProgress, 1);
}

TEST_F(MissionsTest, SwitchedOffNothingIsDrawnOrStored) {
    Play("remote MissionAndRewardsConfig.UseMissions false");
    Launch();
    EXPECT_TRUE(Missions().empty());
    Play("expect stored.MISSION_LAST_REFRESH_DATE == absent");
}

TEST_F(MissionsTest, TheRowsLeftAfterACollectionCloseUpAtTheTop) {
    driver.Store("CURRENT_MISSION_1", "2_1");
    driver.Store("2_1", 3);
    driver.Store("CURRENT_MISSION_2", "3_2");
    driver.Store("3_2", 25);
    driver.Store("CURRENT_MISSION_3", "1_3");
    Launch();
    Play("tap NavBarView._navBarButtons[0]\nwait 1.5");
    const auto heightOf = [this](int row) {
        return std::stof(driver.Query(fmt::format("MissionCanvasScreen._slots[{}].Object.Position.y", row)).value());
    };
    // The three heights before any collection serve as fixed places: the first collection moves
    // rows 1 and 2 up by one, the second brings row 2 to the top.
    const float places[] = {heightOf(0), heightOf(1), heightOf(2)};
    ASSERT_GT(places[0], places[1]);

    Play("tap MissionCanvasScreen._slots[0].CollectButton\nwait 0.5");
    EXPECT_FLOAT_EQ(heightOf(1), places[0]);
    EXPECT_FLOAT_EQ(heightOf(2), places[1]);
    Play("tap MissionCanvasScreen._slots[1].CollectButton\nwait 0.5");
    EXPECT_FLOAT_EQ(heightOf(2), places[0]);
}

struct Source {
    int missionId;
    std::string_view unit;
    std::string_view cards;  // played on it in turn
    int count;
};

// Rows that expect 0 are the counterparts that must not count: a fireball on an ogre counts for
// mission 6, one on the player's soldier does not. Two swords in turn on a chicken count once.
constexpr Source Sources[] = {
    {4, "Enemy/Soldier", "Animals/Chicken", 1},
    {5, "Player/Soldier", "Animals/Dragon", 1},
    {6, "Enemy/Ogre", "Spells/Fireball", 1},
    {6, "Player/Soldier", "Spells/Fireball", 0},
    {7, "Player/Chicken", "Classic/Swords Classic/Swords", 1},
    {7, "Player/Soldier", "Weapons/Swords", 0},
    {8, "Player/Dragon", "Classic/Swords", 1},
    {9, "Enemy/Chicken", "Spells/Fireball", 1},
    {9, "Enemy/Soldier", "Spells/Fireball", 0},
    {10, "Player/Soldier", "PowerUps/Giant Weapons/Bows", 1},
    {10, "Player/Soldier", "Classic/Giant Classic/Bows", 1},
    {10, "Player/Soldier", "Weapons/Bows", 0},
};

class MissionSourcesTest : public CardPlayTest, public testing::WithParamInterface<Source> {
    void SetUp() override {
        // Comes before the base SetUp, since the test body launches nothing itself and reads this
        // mission as the first in the list.
        driver.Store("CURRENT_MISSION_1", fmt::format("{}_1", GetParam().missionId));
        CardPlayTest::SetUp();
    }
};

TEST_P(MissionSourcesTest, CardsCountTowardsTheirMissions) {
    const Source& source = GetParam();
    SCOPED_TRACE(fmt::format("{} on {}", source.cards, source.unit));
    Spawn(source.unit, EmptyPlace);
    for (const std::string& card : Split(source.cards, ' ')) {
        DropCard(card, EmptyPlace);
        // Lets each card take effect before the next one is dropped on the same place.
        driver.Wait(3);
    }
    EXPECT_EQ(Missions()[0].CurrentProgress, source.count);
}

INSTANTIATE_TEST_SUITE_P(, MissionSourcesTest, testing::ValuesIn(Sources));

}  // namespace
}  // namespace Brackwater
