/*
 * Checks what the end of a level brings: the reward and its split, the levels that have a final,
 * the boosters won at the towers, revival, a new card and a boss's experience. The tests end a
 * fight by killing a whole side, or both, and then follow the screens and the save through steps
 * with time limits. Values that shape the reward are set before the battle starts. The tests of
 * the towers share one fixture method that takes the level to the start of its final.
 */
#include "battle/cards/Card.h"
#include "battle/units/combat/Health.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "engine/assets/Resources.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteRecords.h"
#include "game/settings/GameplaySettings.h"
#include "game/utils/ObjectFactory.h"
#include "levels/LevelTest.h"
#include "levels/finals/CastleParts.h"
#include "levels/finals/LevelFinalsData.h"
#include "levels/flow/DioramaReward.h"
#include "levels/screens/revive/ReviveController.h"

namespace Brackwater {
namespace {

class LevelCompletionTest : public LevelTest {
protected:
    /// Wins a level that ends in the towers, and stops as the final begins.
    void ReachCastle() {
        // The level shown reaches the one at which the collection opens, both 2, and finals wait
        // for that. Both values are in place before the lobby loads the level.
        driver.Store("displayLevelIndex", 2);
        driver.remote.Set("CollectionUnlockLevel", "LevelIndex", Json(2));
        OpenLobby(OneStageScene);
        Play("expect LevelFinalCastleTowers._isDoorExploded == false");
        // The start button is not needed: with its enemies dead the level counts as won, even from
        // the lobby.
        KillAll(Owner::Enemy);
        Play("until LevelFinalCastleTowers._isScenarioStarted == true within 1");
    }
};

TEST_F(LevelCompletionTest, TheRewardIsSharedOutAmongTheSurvivors) {
    // The icons are the coins split among the survivors and then by the denomination, rounded
    // down: 110 coins over 5 units at 1 give 22, and 35 over 2 at 5 give 3. A denomination of 0
    // acts as 1, and no survivors give 0 icons. Without survivors the remote system still pays, 85
    // here, while the other one pays 0.
    const struct {
        bool isRemote;
        int denomination;
        BattleOutcome outcome;
        int coins, iconsPerUnit;
    } cases[] = {
        {false, 1, {1, 4, false}, 4, 1},   {false, 0, {1, 4, true}, 4, 1},   {false, 1, {1, 0, false}, 0, 0},
        {true, 1, {10, 5, true}, 110, 22}, {true, 5, {10, 2, false}, 35, 3}, {true, 1, {10, 0, true}, 85, 0},
    };
    for (const auto& test : cases) {
        GameplaySettings settings;
        settings.dioramaCoinsDenomination = test.denomination;
        const auto reward = DioramaReward::For(test.outcome, settings, {.useNewRewardSystem = test.isRemote});
        EXPECT_EQ(reward.coins, test.coins);
        EXPECT_EQ(reward.iconsPerUnit, test.iconsPerUnit) << test.coins;
    }
}

TEST_F(LevelCompletionTest, TheBarEndsOnTheSavedCoinsThoughTheyDoNotDivideEvenly) {
    driver.remote.Set("DioramaAB", "useNewRewardSystem", Json(true));
    driver.remote.Set("DioramaAB", "baseReward", Json(10));
    StartBattle(OneStageScene);
    KillAll(Owner::Enemy);
    // The full 35 is in the save while 32 are still left to show, so saving does not wait for the
    // bar. The bar must then reach the same 35, with nothing lost to rounding.
    Play(R"(until LevelCompletion._coinsLeft == 32 within 1
            expect stored.dioramaCoins == 35
            until LevelCompletion._coinsLeft == 0 within 5
            expect InGameController.DioramaCoins == 35)");
}

TEST_F(LevelCompletionTest, AWinWithoutSurvivorsStillPays) {
    driver.remote.Set("DioramaAB", "useNewRewardSystem", Json(true));
    StartBattle(OneStageScene);
    // Both sides fall with no step between, so the judge finds two empty sides and has to take
    // that for a win.
    KillAll(Owner::Player);
    KillAll(Owner::Enemy);
    Play(R"(until visible(DebriefingView.btnNext) == true within 10
            expect stored.dioramaCoins == 35)");
}

TEST_F(LevelCompletionTest, NoEndScreenFollowsThePlayerOutOfALevel) {
    StartBattle(OneStageScene);
    // Two rounds in one game: a loss left after 1.05 seconds, then a win left after 3.05. The
    // second round is played on the level that the first restart brought.
    for (const auto& [loser, seconds] : {std::pair(Owner::Player, 1.05), std::pair(Owner::Enemy, 3.05)}) {
        KillAll(loser);
        driver.Wait(seconds);
        Levels().Restart();
        // The wait is long enough for an end screen that was already on its way to show up over
        // the new level.
        Play(R"(wait 6
                expect visible(GameOverView.btnRestart) == false
                expect visible(DebriefingView.btnNext) == false)");
    }
}

TEST_F(LevelCompletionTest, FinalsComeAtIntervalsOnceTheCollectionIsOpen) {
    OpenLobby(OneStageScene);
    // From 21 on a final comes every 5 levels: 21, 26, 31, 36, 41. The disabling list takes out
    // 31, but 36 is in both lists and stays, so forcing wins over disabling. Level 3 is forced
    // too, and comes ahead of the first regular one.
    LevelFinalsData finals{.forceSpawnFinalOnLevels = {3, 36}, .forceDisableOnLevels = {31, 36}};
    const auto levelsWithFinal = [&] {
        std::vector<int> levels;
        for (int level = 1; level <= 41; ++level) {
            if (finals.CanSpawnOnLevel(level)) levels.push_back(level);
        }
        return levels;
    };
    EXPECT_THAT(levelsWithFinal(), testing::ElementsAre(3, 21, 26, 36, 41));
    // An interval of 0 means no repeats: the first regular final at 21 stays, with the two forced
    // ones.
    finals.occurrenceInterval = 0;
    EXPECT_THAT(levelsWithFinal(), testing::ElementsAre(3, 21, 36));
}

TEST_F(LevelCompletionTest, DamageToTheTowersWinsMoreBoosters) {
    ReachCastle();
    Play(R"(until LevelFinalCastleTowers._isMassacreStarted == true within 15
            expect LevelFinalCastleTowers._isDoorExploded == true
            until visible(LevelFinalCountdownTimer._lblTimer) == true within 2)");
    // Each is paid for as it is won, so that it is not lost with a game that ends before it is opened.
    for (const int boosters : {1, 2, 2, 3}) {
        // The third hit wins nothing, so the count stays at 2 and the save must stay with it. The
        // short wait lets a grant reach the save before it is read.
        Units().EnemyUnits().front()->TakeDamage(1000);
        Play(
            fmt::format("expect LevelFinalCastleTowers._grantedBoostersCount == {}\nwait 0.1\n"
                        "expect stored.unopenedBoosters == {}",
                        boosters, boosters));
    }
    Play(R"(until LevelFinalCastleTowers._isMassacreStarted == false within 1.1
            until BoostersController.IsShown == true within 15
            expect stored.unopenedBoosters == 3)");
    // One pass for each booster won; the tap at its end leads to the next pack, and after the
    // third to the debriefing.
    for (int pack = 0; pack < 3; ++pack) {
        Play(R"(wait 1
                tap BoosterPreview._btnOpen
                wait 1
                tap BoosterRewardView._btnContinue until BoosterOverview.IsOpen == true
                wait 1
                tap BoosterOverview._btnContinue)");
    }
    Play("until visible(DebriefingView.btnNext) == true within 10\nexpect stored.unopenedBoosters == 0");
}

TEST_F(LevelCompletionTest, TheTowersFinalGoesOnWhenNobodyReachesThePass) {
    ReachCastle();
    // The level is already won at this point, so losing the army must not be judged a defeat: the
    // countdown still appears and runs out.
    KillAll(Owner::Player);
    Play(R"(until visible(LevelFinalCountdownTimer._lblTimer) == true within 3
            until visible(LevelFinalCountdownTimer._lblTimer) == false within 11
            expect visible(GameOverView.btnRestart) == false)");
}

// Nothing in the game opens the popup, but the judge is ready for it.
TEST_F(LevelCompletionTest, ARevivalBringsTheFallenBackAndARefusalLosesTheLevel) {
    StartBattle(OneStageScene);
    // Counted before the hit, so that the steps can expect one fewer after it and the full number
    // after the revival.
    const size_t army = Units().PlayerUnits().size();
    Units().PlayerUnits().front()->TakeDamage(1000);
    Play(fmt::format("until count(UnitsSystem.PlayerUnits) == {} within 1", army - 1));
    Saved().tickets = 1;
    The<ReviveController>().Show();
    // The fallen unit is still missing 0.3 seconds after the tap and is back 0.4 later, so the
    // count is checked on both sides of the delay. The revival takes the one ticket.
    Play(fmt::format(R"(wait 0.5
                        tap ReviveView.btnRevive
                        wait 0.3
                        expect count(UnitsSystem.PlayerUnits) == {}
                        wait 0.4
                        expect count(UnitsSystem.PlayerUnits) == {}
                        expect stored.tickets == 0
                        expect visible(ReviveView) == false)",
                     army - 1, army));

    // Shown a second time with no ticket left; the refusal must end in the game over screen.
    The<ReviveController>().Show();
    Play(R"(wait 0.5
            tap ReviveView.btnCancel
            until visible(GameOverView.btnSkip) == true within 3
            expect visible(ReviveView) == false)");
}

TEST_F(LevelCompletionTest, ALevelThatUnlocksAConsumableCardGrantsThreeAndShowsIt) {
    OpenLobby(OneStageScene);
    for (Card* other : Catalogue().AllCards()) other->unlockAtLevel = 1;
    Card& card = *Catalogue().FindCard("plus10");
    // With all cards due at level 1 there is nothing to grant, and the flag must stay false. This
    // makes sure that the flag seen at the end comes from the one card set up below.
    Level().levelCompletion->AddNewcardsToInventory(true);
    EXPECT_FALSE(Saved().hasNewCards);

    // The card and the level shown get the same number before the win, which is when cards due at
    // that level are granted.
    card.unlockAtLevel = Saved().displayLevelIndex = 2;
    KillAll(Owner::Enemy);
    // The new card comes ahead of the debriefing, whose button must stay hidden until the card is
    // dismissed.
    Play(R"(until visible(NewCardView.btnOk) == true within 8
            wait 1
            expect visible(DebriefingView.btnNext) == false
            tap NewCardView.btnOk
            until visible(DebriefingView.btnNext) == true within 8)");
    EXPECT_TRUE(Saved().hasNewCards);
    EXPECT_EQ(Inventory::GetItems(*card.entityData), 3);
}

TEST_F(LevelCompletionTest, ACastleGoesWithItsHealth) {
    OpenLobby(OneStageScene);
    const Ref<CastleDeath> castle = ObjectFactory::Create<CastleDeath>("Levels/Test/Castle");
    int deaths = 0;
    castle->OnCastleDeath.Add([&] { ++deaths; });
    castle->GetComponent<Health>()->SetCurrentHealth(1);
    EXPECT_EQ(deaths, 0);
    // A health of 1 must not count as death, only 0 does. After one step the event has come once
    // and the object is gone, which the Ref shows by turning false.
    castle->GetComponent<Health>()->SetCurrentHealth(0);
    driver.Step();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(castle);
}

TEST_F(LevelCompletionTest, ABossPaysItsExperienceThoughItsBodyIsLongGone) {
    driver.remote.Set("BattlePassAB", "IsEnabled", Json(true));
    StartBattle(OneStageScene);
    const Ref<Unit> boss = UnitsFactory::Instance()->CreateUnit(*Resources::Load<Unit>("Units/Enemy/Ogre"), {});
    driver.Wait(3);
    boss->Kill(false);
    // The Ref turns false once the body is destroyed, so from here on the win cannot ask the boss
    // itself for its worth.
    ASSERT_TRUE(driver.Until([&] { return !boss; }));
    // Read after the boss has died, so the 4 points are expected with the win and not with the
    // kill.
    const int before = std::stoi(driver.Query("stored.battlePassExp").value());

    KillAll(Owner::Player);
    KillAll(Owner::Enemy);
    const int bossExp = 4;  // of the shipped passes
    Play(fmt::format("until stored.battlePassExp == {} within 6", before + bossExp));
}

TEST_F(LevelCompletionTest, SquadsAreStrengthenedThoughTheLevelIsHiddenAsTheyAppear) {
    OpenLobby(OneStageScene);
    auto& spawner = *ObjectFactory::Create<SquadSpawner>("Spawners/Enemy", &Level().GetObject());
    // A squad of one makes the last enemy in the list the one that this spawner made.
    spawner.squadSizeOverride = 1;
    spawner.Modificators.HealthMultiplier = 10;
    driver.Step(2);
    const Ref<Unit> foe = Units().EnemyUnits().back();
    // This has to be read before the strengthening arrives: had the health been multiplied
    // already, the last check would ask for ten times too much.
    const float plainHealth = foe->MaxHP();

    Level().Hide();
    driver.Wait(1);
    Level().Show();
    driver.Wait(0.5);
    EXPECT_GE(foe->MaxHP(), plainHealth * 10);
}

}  // namespace
}  // namespace Brackwater
