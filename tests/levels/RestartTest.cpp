#include "battle/cards/hand/CardsSystem.h"
#include "levels/LevelTest.h"
#include "levels/flow/FightChecker.h"
#include "levels/stages/SubLevelsSwitcher.h"

namespace Brackwater {
namespace {

/// The parameter is the time from the last card to the restart: before the units attack, in the fight, just after it is
/// won, on the march, on arrival, while the next hand is dealt, and with that hand.
class RestartTest : public LevelTest, public testing::WithParamInterface<double> {};

TEST_P(RestartTest, LeadsToTheLobbyOfAFreshLevel) {
    StartBattle(TwoStages);
    Play("play 0 player\nwait 1\nplay 0 player");
    driver.Wait(GetParam());
    Play(R"(tap InGameView.buttonsBar.btnRestart
            until visible(LobbyView.btnStart) == true within 5
            wait 6
            expect visible(GameOverView.btnRestart) == false
            expect visible(DebriefingView.btnNext) == false
            expect CameraService.CurrentCameraType == Lobby)");

    EXPECT_EQ(Level().subLevelsSwitcher->CurrentStage(), 0);
    EXPECT_EQ(The<CardsSystem>().CardsInHand(), 2);
    EXPECT_EQ(Units().PlayerUnits().size(), 7u);
    ASSERT_EQ(Units().EnemyUnits().size(), 1u);
    EXPECT_FALSE(Units().EnemyUnits().front()->IsAggressive());
    EXPECT_FALSE(Level().fightChecker->IsFightStarted());
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, RestartTest, testing::Values(0, 1.6, 2.4, 3, 3.5, 5, 7, 8, 8.5, 9, 9.5, 12));

}  // namespace
}  // namespace Brackwater
