#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "levels/flow/LevelCompletion.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

constexpr auto Hold = R"(until visible(DioramaView.btnUpgradeDiorama) == true within 5
                         wait 0.5
                         press DioramaView.btnUpgradeDiorama)";
constexpr auto BuildTheFirst = "wait 3\nrelease";
constexpr auto RunOut = "until LeadboardController.IsActive == true within 5\nrelease";
constexpr auto PassTheLeaderboard = R"(until visible(LeadboardView.btnNext) == true within 10
                                       wait 0.5
                                       tap LeadboardView.btnNext
                                       until visible(DioramaView.btnContinue) == true within 5)";

// The visit that a win leads to, as far as the moment at which the game ends.
struct Moment {
    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

    const char* name;
    std::vector<const char*> steps;
};

const Moment Moments[] = {
    {"ItsOpening", {}},
    {"TheCoinsInTheAir", {Hold, "wait 0.2"}},
    {"ABuilding", {Hold, BuildTheFirst}},
    {"ItsLeaderboard", {Hold, BuildTheFirst, Hold, RunOut}},
    {"ItsContinue", {Hold, BuildTheFirst, Hold, RunOut, PassTheLeaderboard}},
};

class DioramaVisitTest : public ScreenTest, public testing::WithParamInterface<std::tuple<Moment, End>> {
protected:
    /// Wins the first level with the coins for the first building and some of the second.
    void WinIntoTheVisit() {
        StartLevel();
        LevelContainer::Instance()->levelCompletion->CompleteLevel();
        Play("until visible(DebriefingView.btnNext) == true within 10\nwait 0.5");
        Saved().dioramaCoins = 30;
        The<SaveSystem>().Save();
        Play(R"(tap DebriefingView.btnNext
                until visible(DioramaView.btnUpgradeDiorama) == true within 15
                expect visible(DioramaView.btnContinue) == false)");
    }

    /// The town with its balances and without the nav bar, as the win left it.
    void ExpectTheVisit() {
        Play(R"(until DioramaController._hasShown == true within 5
                expect LobbyController.IsShown == false
                expect visible(NavBarView._navBarButtons[2]) == false
                expect visible(InGameView.dioramaCashBar) == true)");
        if (Saved().dioramaCoins == 0) return Play("until visible(DioramaView.btnContinue) == true within 5");
        Play(R"(until visible(DioramaView.btnUpgradeDiorama) == true within 5
                expect visible(DioramaView.btnContinue) == false)");
    }

    /// Spends what is left, through the leaderboard that it may bring, and leaves by Continue.
    void LeaveTheVisit() {
        while (Saved().dioramaCoins > 0) Play(fmt::format("{}\n{}", Hold, BuildTheFirst));
        const auto shows = [this](std::string_view target) {
            return driver.Query(fmt::format("visible({})", target)) == "true";
        };
        ASSERT_TRUE(driver.Until([&] { return shows("DioramaView.btnContinue") || shows("LeadboardView.btnNext"); }));
        if (shows("LeadboardView.btnNext")) Play(PassTheLeaderboard);
        Play(R"(wait 0.5
                tap DioramaView.btnContinue
                until LobbyController.IsShown == true within 5
                until visible(NavBarView._navBarButtons[2]) == true within 2)");
    }
};

// Until the player leaves it by its Continue, the visit is where a launch goes on; then it is the lobby again.
TEST_P(DioramaVisitTest, ALaunchAfterACutVisitGoesOnWithIt) {
    const auto& [moment, end] = GetParam();
    WinIntoTheVisit();
    for (const char* step : moment.steps) Play(step);
    EndGame(end);

    driver.Launch();
    ExpectTheVisit();
    LeaveTheVisit();
    Play("kill");
    driver.Launch();
    AwaitLobby();
}

std::string NameOf(const testing::TestParamInfo<DioramaVisitTest::ParamType>& info) {
    const auto& [moment, end] = info.param;
    return fmt::format("{}_{}", moment.name, NameOf(end));
}

INSTANTIATE_TEST_SUITE_P(, DioramaVisitTest, testing::Combine(testing::ValuesIn(Moments), testing::ValuesIn(Ends)),
                         NameOf);

}  // namespace
}  // namespace Brackwater
