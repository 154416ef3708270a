/*
 * Plays levels of one to three stages and checks when the fight starts, how a stage is won, how
 * the army gets to the next one and what becomes of the cards. Killing the enemies of a stage
 * sends the army marching, and several tests then step in on the way by killing the leader, the
 * army or the enemies ahead. The next hand of cards marks the arrival. The test of thrown cards
 * measures in the camera's axes, so that places in different stages can be compared.
 */
#include "battle/cards/aiming/CardActivationEffects.h"
#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/dealing/AvailablePickerCards.h"
#include "battle/cards/dealing/LevelDeck.h"
#include "battle/cards/hand/CardRail.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/buffs/UnitBuff.h"
#include "battle/units/combat/Health.h"
#include "battle/units/projectiles/Arrow.h"
#include "battle/units/projectiles/Fireball.h"
#include "battle/units/squads/UnitsSquad.h"
#include "battle/units/squads/UnitsSquadExtension.h"
#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/utils/ObjectFactory.h"
#include "levels/LevelTest.h"
#include "levels/flow/FightChecker.h"
#include "levels/stages/SubLevelsSwitcher.h"
#include "playtest/player/PlayCard.h"
#include "ui/overlays/labels/FlyingLabel.h"

namespace Brackwater {
namespace {

class StagesTest : public LevelTest {
protected:
    /// Leaves the army half way to the second stage.
    void WinFirstStage() {
        StartBattle(TwoStages);
        KillAll(Owner::Enemy);
        // The callers need the army on its way but not yet there: they kill units during the
        // march, and one expects the hand to be empty still.
        driver.Wait(3);
    }

    void ExpectSecondHand() {
        // The hand is dealt on arrival, and by then the front unit must stand between z 28 and 36.
        Play("until CardsSystem.CardsInHand == 1 within 12");
        EXPECT_NEAR(Units().PlayerUnits().front()->Position().z, 32, 4);
    }
};

TEST_F(StagesTest, TheFightStartsWithTheLastCardAndTheUnitsAttackAfterAPause) {
    StartBattle(OneStageScene);
    // Two seconds after the first card there is still no fight, as one card is left. Once it
    // starts, the enemy is calm at 1.3 seconds and attacks by 1.6, which puts the pause between
    // the two.
    Play(R"(play 0 player
            wait 2
            expect FightChecker.IsFightStarted == false
            play 0 player
            until FightChecker.IsFightStarted == true within 1
            expect CameraService.CurrentCameraType == Group
            wait 1.3
            expect UnitsSystem.EnemyUnits[0].IsAggressive == false
            wait 0.3
            expect UnitsSystem.EnemyUnits[0].IsAggressive == true)");
}

TEST_F(StagesTest, TheFightCallEndsTheTipsOfTheCardPhase) {
    const auto shown = [] {
        std::vector<const FlyingLabel*> labels;
        for (const FlyingLabel* label : Scenes::FindComponents<FlyingLabel>()) {
            // The call to fight is itself such a label and is meant to be seen then, so it is left
            // out.
            if (label->IsVisible() && label->kind != "Fight") labels.push_back(label);
        }
        return labels;
    };
    StartBattle(OneStageScene);
    Play("play 0 player");
    ASSERT_FALSE(shown().empty());
    Play(R"(wait 0.5
            play 0 player
            until FightChecker.IsFightStarted == true within 1)");
    // Without this the loop would pass with no labels to look at. The tips are still visible as
    // the fight starts, but already released, and 0.3 seconds later they are gone.
    ASSERT_FALSE(shown().empty());
    for (const FlyingLabel* label : shown()) EXPECT_TRUE(label->IsFree()) << label->Caption();
    driver.Wait(0.3);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(StagesTest, PortalsScriptsAndForceFieldsWaitForTheFight) {
    StartBattle(OneStageScene);
    ObjectFactory::Create("Units/Enemy/Portal")->SetPosition({0, 0, 60});
    ObjectFactory::Create("Units/Enemy/StormWarlock")->SetPosition({0, 0, 110});
    const Ref<Unit> shielded = Units().PlayerUnits().front();
    shielded->AddBuff(*ObjectFactory::Create<UnitBuff>("Buffs/ForceField", &shielded->GetObject()));
    // The time passes with the cards still in hand, so nothing but the start of the fight may set
    // these off.
    Play(R"(wait 15
            expect UnitSpawner.IsActive == false
            expect UnitPassiveAttack.IsRunning == false)");
    EXPECT_TRUE(shielded->UnitHealth().IsInvincible());

    Level().fightChecker->StartFight();
    Play("expect UnitSpawner.IsActive == true\nexpect UnitPassiveAttack.IsRunning == true");
    // The bearer may die in the fight before its shield ends, so the Ref is tested before its
    // health is asked for.
    EXPECT_TRUE(driver.Until([&] { return !shielded || !shielded->UnitHealth().IsInvincible(); }, 15));
}

TEST_F(StagesTest, TheRestOfTheHandGoesWithTheLastFoeOfAStage) {
    StartBattle(TwoStages);
    The<CardsSystem>().AddCard(*Resources::Load<Card>("Cards/Digits/Minus3"), true);
    // The added card comes after the two of the opening hand, so its index is 2. Those two are
    // still unplayed when the foe falls, and must go with it.
    Play("wait 1\nplay 2 enemy");
    // In the frame of the last death, before the stage is judged won. The played card still shows where it fell.
    EXPECT_FALSE(Level().levelCompletion->IsLevelCompleted());
    EXPECT_EQ(The<CardsSystem>().CardsInHand(), 0);
    EXPECT_THAT(Scenes::FindComponents<CardRail>(), testing::IsEmpty());
    EXPECT_THAT(Scenes::FindComponents<CardPanel>(), testing::SizeIs(1));
    ExpectSecondHand();
}

TEST_F(StagesTest, ACardThatGoesWithTheLastFoeUnderTheFingerIsARefusedMove) {
    StartBattle(TwoStages);
    // The delayed call runs once the driver steps the game, when the card is already being played.
    // The card is then taken away, and the move must report failure instead of waiting for it.
    RookDelayed::Call(&Level(), 0, [] { KillAll(Owner::Enemy); });
    EXPECT_FALSE(Playtest::PlayCard(driver, 0, {0, 0, 14}));
    ExpectSecondHand();
}

TEST_F(StagesTest, AStageWonBeforeTheUnitsAttackKeepsThemCalm) {
    StartBattle(TwoStages);
    Level().fightChecker->StartFight();
    // The stage is won right after the start, within the pause before the attack. An attack still
    // pending must not reach the enemies of the next stage, which are the ones looked at after the
    // wait.
    KillAll(Owner::Enemy);
    Play(R"(wait 3
            expect FightChecker.IsFightStarted == false
            expect UnitsSystem.EnemyUnits[0].IsAggressive == false)");
}

TEST_F(StagesTest, TheArmyMarchesOnAsOneSquadWithoutItsWall) {
    WinFirstStage();
    EXPECT_EQ(Units().EnemyUnits().size(), 2u);
    // The army has seven units at the start of this level; the wall is the one that stays behind.
    EXPECT_EQ(Units().PlayerUnits().size(), 6u);
    EXPECT_EQ(UnitsSquadExtension::GetSquads(Units().PlayerUnits()).size(), 1u);
    Play("expect CardsSystem.CardsInHand == 0");
    ExpectSecondHand();

    KillAll(Owner::Enemy);
    Play("until visible(DebriefingView.btnNext) == true within 10");
}

TEST_F(StagesTest, ALeaderWhoFallsOnTheWayIsReplaced) {
    WinFirstStage();
    // On the march the whole army is one squad, so the front unit's leader leads them all. The
    // hand is dealt only if the others arrive without him.
    Units().PlayerUnits().front()->GetUnitsSquad()->Leader()->Kill(false);
    ExpectSecondHand();
}

TEST_F(StagesTest, UnitsWithoutASquadMarchSingly) {
    StartBattle(TwoStages);
    for (Unit* unit : Units().PlayerUnits()) {
        // Units that have no squad to begin with are passed over.
        if (UnitsSquad* squad = unit->GetUnitsSquad()) squad->RemoveUnit(*unit);
    }
    KillAll(Owner::Enemy);
    ExpectSecondHand();
    // The check on arrival looks at the front unit only; this one makes sure that no single unit
    // was left behind.
    for (const Unit* unit : Units().PlayerUnits()) EXPECT_GT(unit->Position().z, 28);
}

TEST_F(StagesTest, AnArmyLostOnTheWayIsAGameOver) {
    WinFirstStage();
    KillAll(Owner::Player);
    Play("until visible(GameOverView.btnRestart) == true within 6");
}

TEST_F(StagesTest, AStageWhoseEnemiesDiedDuringTheMarchIsWonOnArrival) {
    WinFirstStage();
    // These are the enemies of the second stage, killed while the army still marches. The win may
    // come only when it arrives, hence a longer limit than after a kill on the spot.
    KillAll(Owner::Enemy);
    Play("until visible(DebriefingView.btnNext) == true within 15");
}

/// Where, in the camera's axes, the path starts and what the cards throw appears.
struct Throws {
    Vec3 path{0};
    Vec3 fireball{0};
    Vec3 arrow{0};
};

// The camera moves on with the stages, so world positions differ between them while these should
// not.
Vec3 FromCamera(Vec3 point) {
    return Camera::Main()->GetObject().ToLocal(point);
}

/// The first of them that was not there before.
template <class T>
const T* NewOne(const std::vector<T*>& before) {
    for (const T* each : Scenes::FindComponents<T>()) {
        // Only addresses are compared, so it does no harm if objects in the old list have been
        // destroyed since.
        if (std::ranges::find(before, each) == before.end()) return each;
    }
    return nullptr;
}

/// Holds the card over a point of the screen, as a player would, and lets go there.
Vec3 AimAndThrow(Playtest::Driver& driver, const Card& card, Vec2 pixel) {
    const auto& hand = The<CardsSystem>().CurrentCards();
    // Looked up for each throw, because a played card leaves the hand and those after it move up.
    const auto index = std::ranges::find_if(hand, [&](const Ref<Card>& each) { return each == &card; }) - hand.begin();
    driver.Press(driver.Locate(fmt::format("CardsSystem.CurrentCards[{}]", index)));
    // The game aims at a point off the finger by this offset, so the finger is held that much away
    // for the aim to land on the pixel.
    driver.Move(pixel - Vec2(0, PredictionSystem::TouchOffsetInPixels()), 0.3);
    driver.Step(3);
    const std::vector<Vec3>& path = LevelContainer::Instance()->predictionLine->points;
    EXPECT_FALSE(path.empty());
    // Read before the release, while the path is still drawn. An empty path has failed the test by
    // now; the zero only keeps front() off an empty vector.
    const Vec3 start = path.empty() ? Vec3(0) : FromCamera(path.front());
    driver.Release();
    return start;
}

TEST_F(StagesTest, ThePathAndWhatTheCardsThrowStartAtTheSamePlaceOfTheViewInEveryStage) {
    OpenLobby(TwoStages);
    Levels().UnloadCurrentAndLoad("Levels/Test/ThreeStages", true, false);
    AwaitLoad();
    Play("tap LobbyView.btnStart\nwait 1");
    const Vec2 aim = Vec2(Screen::Size()) * Vec2(0.7f, 0.45f);

    std::vector<Throws> stages;
    for (int stage = 0; stage < 3; ++stage) {
        if (stage > 0) KillAll(Owner::Enemy);
        // Killing the enemies starts the march, and both conditions together mean that the army
        // has arrived and been dealt its cards. In the first stage they only wait for the opening
        // hand.
        ASSERT_TRUE(driver.Until(
            [&] { return Level().subLevelsSwitcher->CurrentStage() == stage && The<CardsSystem>().CardsInHand() > 0; },
            15));
        driver.Wait(1);

        // A third card keeps the fight off.
        auto& hand = The<CardsSystem>().Reset();
        const Ref<Card> fireball = hand.AddCard(*Resources::Load<Card>("Cards/Spells/Fireball"), true);
        const Ref<Card> arrows = hand.AddCard(*Resources::Load<Card>("Cards/Spells/Arrows"), true);
        hand.AddCard(*Resources::Load<Card>("Cards/Digits/Plus3"), true);
        driver.Wait(0.6);

        // The reference holds for this pass only: the next emplace_back may move the vector's
        // contents.
        Throws& seen = stages.emplace_back();
        const std::vector<Fireball*> oldBalls = Scenes::FindComponents<Fireball>();
        seen.path = AimAndThrow(driver, *fireball, aim);
        // The ball is there as soon as the card is let go, and is measured before it flies off.
        // The arrows appear later, so they are waited for.
        const Fireball* ball = NewOne(oldBalls);
        ASSERT_TRUE(ball);
        seen.fireball = FromCamera(ball->Position());
        driver.Wait(2);

        const std::vector<Arrow*> oldArrows = Scenes::FindComponents<Arrow>();
        AimAndThrow(driver, *arrows, aim);
        ASSERT_TRUE(driver.Until([&] { return NewOne(oldArrows); }, 1));
        seen.arrow = FromCamera(NewOne(oldArrows)->Position());
        driver.Wait(2);
    }
    for (int stage = 1; stage < 3; ++stage) {
        // The first stage is the measure for the other two; each place may be off by less than 1
        // from it.
        for (const auto& [name, what] :
             {std::pair{"path", &Throws::path}, {"fireball", &Throws::fireball}, {"arrow", &Throws::arrow}}) {
            EXPECT_LT(Distance(stages[stage].*what, stages[0].*what), 1) << name << " in stage " << stage + 1;
        }
    }
}

TEST_F(StagesTest, AGeneratedLevelHasTwoOrThreeStagesWithAFullHandEach) {
    OpenLobby(Generated);
    std::set<int> stageCounts;
    std::set<bool> pickerStates;
    // Levels differ from one restart to the next, so several are needed to meet both stage counts
    // and both states of the picker, which are checked after the loop.
    for (int i = 0; i < 8; ++i) {
        const auto& decks = Level().subLevelsSwitcher->GetDecksContainer()->decks;
        stageCounts.insert(Level().StagesCount());
        pickerStates.insert(decks.back()->GetAvailablePickerCards()->IsInUse());
        EXPECT_EQ(std::ssize(decks), Level().StagesCount());
        EXPECT_EQ(decks.back()->levelDeck.size(), 5u);
        // Two stages make a difficulty of 1, three make 2.
        EXPECT_EQ(Level().levelDifficultyOverride, Level().StagesCount() - 1);
        EXPECT_EQ(Units().PlayerUnits().size(), 2u);
        ASSERT_FALSE(Units().EnemyUnits().empty());
        for (const Unit* enemy : Units().EnemyUnits()) EXPECT_NEAR(enemy->Position().z, 15, 9);
        Levels().Restart();
        AwaitLoad();
    }
    EXPECT_THAT(stageCounts, testing::ElementsAre(2, 3));
    EXPECT_EQ(pickerStates.size(), 2u);
}

}  // namespace
}  // namespace Brackwater
