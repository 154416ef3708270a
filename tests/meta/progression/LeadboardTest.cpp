/*
 * Drives the leaderboard in a launched game: each climb sets the saved place, shows the list and
 * waits for it to settle, and the visible rows are then read back as lines of text. The last test
 * leaves the screen aside and looks up generated names in the text files.
 */
#include "engine/assets/Resources.h"
#include "game/save/SaveSystem.h"
#include "meta/progression/leadboard/LeadboardController.h"
#include "meta/progression/names/NameGenerator.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

using testing::ElementsAre;

class LeadboardTest : public GameTest {
protected:
    void SetUp() override { Play("launch\nwait 2"); }

    void Climb(int from, int places) {
        Saved().leadboardPlace = from;
        // A climb from 4 by 1 ends at place 5, which shows as rank 500 - 5 = #495.
        The<LeadboardController>().SetRange(places, places).Show();
        Play("until visible(LeadboardView.btnNext) == true within 5\nwait 3");
    }

    /// The ranks in the window from the top down, with the player's name after the player's own.
    static std::vector<std::string> Lines() {
        UIWidget& window = *The<LeadboardController>().View().list->container;
        // The map sorts by key, and the key is the negated height, so the topmost row comes first.
        std::map<float, std::string> byDepth;
        for (const LeadboardRow* row : window.GetObject().GetComponentsInChildren<LeadboardRow>()) {
            const float height = row->GetObject().LocalPosition().y;
            // Skips rows that are fully transparent or whose position lies beyond the window's
            // upper or lower edge.
            if (row->Alpha() == 0 || std::abs(height) > window.Height() / 2) continue;
            byDepth[-height] = row->lblPlace->Text() + (row->lblName->Text() == "YOU" ? " YOU" : "");
        }
        std::vector<std::string> lines;
        for (const auto& [depth, line] : byDepth) lines.push_back(line);
        return lines;
    }
};

TEST_F(LeadboardTest, ShortClimbsLeaveNoGapAndNoSecondPlayer) {
    Climb(4, 1);
    EXPECT_THAT(Lines(), ElementsAre("#493", "#494", "#495 YOU", "#496", "#497"));
    Play("tap LeadboardView.btnNext\nwait 1");
    Climb(5, 2);
    EXPECT_THAT(Lines(), ElementsAre("#491", "#492", "#493 YOU", "#494", "#495"));
}

TEST_F(LeadboardTest, AClimbPastTheTopShowsTheFirstRankAndFallsBackNextTime) {
    // 490 + 30 passes the top, so the player stands at #1 with no rows above.
    Climb(490, 30);
    EXPECT_THAT(Lines(), ElementsAre("#1 YOU", "#2", "#3", "#4", "#5"));
    Play("tap LeadboardView.btnNext\nwait 1");
    Climb(Saved().leadboardPlace, 0);
    EXPECT_THAT(Saved().leadboardPlace, testing::AllOf(testing::Ge(470), testing::Le(495)));
}

TEST_F(LeadboardTest, ADragPastTheEndSpringsBack) {
    Climb(4, 0);
    Play("press 414,1150\nmove 414,500 over 0.3\nrelease\nwait 4");
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"#497", "#500"}));
    Play(
        "expect LeadboardList.scrollY < -69\nexpect LeadboardList.scrollY > -71\nexpect count(LeadboardList.rows) < "
        "12");
}

TEST_F(LeadboardTest, NamesComeFromTheTextFiles) {
    const auto isListed = [](const std::string& word, std::string_view file) {
        // The line breaks on both sides allow whole lines only, so "Ann" is not found within
        // "Anna"; the one put in front of the text lets its first line match.
        return ("\n" + Resources::ReadFile(file).value()).find("\n" + word + "\n") != std::string::npos;
    };
    EXPECT_TRUE(isListed(NameGeneratorLoader::GetLite().GetName(), "Names/Names.txt"));
    // Has to run before the first GetFull: afterwards the same call returns a place from the file,
    // as the last check shows.
    EXPECT_EQ(NameGeneratorLoader::GetLite().GetPlace(), "");
    EXPECT_TRUE(isListed(NameGeneratorLoader::GetFull().GetFirstName(), "Names/FirstNames.txt"));
    EXPECT_TRUE(isListed(NameGeneratorLoader::GetFull().GetMiddleName(), "Names/MiddleNames.txt"));
    EXPECT_TRUE(isListed(NameGeneratorLoader::GetLite().GetPlace(), "Names/Places.txt"));
}

}  // namespace
}  // namespace Brackwater
