#include <fmt/format.h>

#include "battle/cards/aiming/CircleDecal.h"
#include "battle/cards/aiming/UnitsHighlighter.h"
#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/cameras/CameraInfo.h"
#include "engine/core/Screen.h"
#include "engine/render/frame/SceneCollector.h"
#include "framework/core/RookEngine.h"
#include "levels/LevelContainer.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "levels/stages/ArmyFraming.h"
#include "levels/stages/SubLevelsSwitcher.h"
#include "support/GameTest.h"
#include "support/OnScreen.h"
#include "ui/kit/screen/UISpace.h"

namespace Brackwater {
namespace {

/// How tall a soldier stands on the screen at the least while the cards are played, in UI units.
constexpr float SmallestSoldier = 70;

struct Case {
    int level;
    ScreenSize screen;

    friend void PrintTo(const Case& test, std::ostream* out) {
        *out << "level " << test.level << " at " << test.screen.width << "x" << test.screen.height;
    }
};

Rect Around(const std::vector<Vec2>& points) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& point : points) rect = rect.Union({point, point});
    return rect;
}

/// Levels with the player's own deck, played stage by stage for the biggest army their hands give: each card that adds
/// or multiplies soldiers goes on the army first. The army is measured whenever it has settled, each of its units as it
/// is drawn, posed, with whatever it holds; and the lifted card in every frame of the aiming.
class ArmyFramingTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UseScreen(GetParam().screen);
        driver.afterFrame = [this] { MeasureAiming(); };
    }

    /// The pieces of the battle's screen that the army must stay clear of: each card of the hand at rest, the offers
    /// and the bars at the top.
    static std::vector<std::pair<std::string, Rect>> Pieces() {
        std::vector<std::pair<std::string, Rect>> pieces;
        const auto& hand = The<CardsSystem>();
        for (const Card* card : hand.CurrentCards()) {
            if (card != hand.SelectedCard() && card->Widget().IsVisible())
                pieces.emplace_back(card->GetObject().Name() + " in the hand", OnScreen(card->Widget()));
        }
        std::vector<Object*> others{&The<InGameRVAddUnitController>().View().btnAddUnit->GetObject(),
                                    &The<InGameRVCardController>().View().btnFreeCard->GetObject()};
        for (SlidingBar* bar : The<InGameController>().View().TopBars()) others.push_back(&bar->GetObject());
        for (Object* piece : others) {
            if (const Rect extent = Extent(*piece); extent.Size() != Vec2()) pieces.emplace_back(piece->Name(), extent);
        }
        return pieces;
    }

    void MeasureArmy(std::string_view moment) {
        const Rect screen{-UISize() / 2.0f, UISize() / 2.0f};
        const auto pieces = Pieces();
        ++measures;
        for (const Unit* unit : The<UnitsSystem>().PlayerUnits()) {
            _figure.Clear();
            Engine::SceneCollector(_figure, {}).Add(unit->GetObject());
            std::vector<Vec2> points;
            for (const Vec3& corner : Engine::MeshCorners(_figure)) points.emplace_back(ConvertToUICoordinates(corner));
            if (points.empty()) continue;
            const Rect figure = Around(points);
            if (unit->GetObject().Name() == "Soldier") smallestSoldier = std::min(smallestSoldier, figure.Size().y);
            const auto fault = [&](std::string_view what) {
                if (hiddenUnits++ == 0)
                    firstHidden = fmt::format("{}: a {} at ({:.0f}, {:.0f}) UI units from the top left, {}", moment,
                                              unit->GetObject().Name(), figure.Center().x - screen.min.x,
                                              screen.max.y - figure.Center().y, what);
            };
            if (figure.Intersection(screen) != figure) fault("leaves the screen");
            for (const auto& [name, rect] : pieces) {
                if (!figure.Intersection(rect).IsEmpty()) fault(fmt::format("behind {}", name));
            }
        }
    }

    void MeasureAiming() {
        const LevelContainer* level = LevelContainer::Instance();
        const Card* card = The<CardsSystem>().SelectedCard();
        if (!level || !card || !level->circleDecal->Active()) return;
        ++aimedFrames;
        if (!card->Widget().IsVisible()) return;

        const Vec3 middle = level->unitTrigger->Position();
        std::vector<Vec2> points;
        for (int i = 0; i < 64; ++i) {
            const float angle = float(i) * glm::two_pi<float>() / 64;
            const Vec3 point = middle + level->circleDecal->radius * Vec3(std::cos(angle), 0, std::sin(angle));
            points.emplace_back(ConvertToUICoordinates(point));
        }
        const Rect overlap = Around(points).Intersection(OnScreen(card->Widget()));
        if (overlap.IsEmpty()) return;
        ++coveredFrames;
        if (overlap.Size().x * overlap.Size().y > widestCover.x * widestCover.y) widestCover = overlap.Size();
    }

    /// Swaps the cards that grow the army to the front, plays them on it, and measures after each.
    void GrowArmy(int stage) {
        for (bool played = true; played;) {
            played = false;
            const auto& cards = The<CardsSystem>().CurrentCards();
            for (size_t i = 0; i < cards.size(); ++i) {
                const std::string name = cards[i]->GetObject().Name();  // the card goes as it is played
                if (!name.starts_with("Plus") && !name.starts_with("Times")) continue;
                if (cards.size() == 1) return;  // the last card starts the fight
                Play(fmt::format("play {} player\nwait 2", i));
                MeasureArmy(fmt::format("stage {} after {}", stage + 1, name));
                played = true;
                break;
            }
        }
    }

    /// Holds the first card over the middle of the army, low in front of it, and over the hand, and plays it.
    void Aim(int stage) {
        const Vec2 screen = Screen::Size();
        Play(fmt::format(R"(press CardsSystem.CurrentCards[0]
                            move UnitsSystem.PlayerUnits[{}] over 0.5
                            wait 0.5
                            move {:.0f},{:.0f} over 0.5
                            wait 0.5
                            move {:.0f},{:.0f} over 0.5
                            wait 0.5
                            move UnitsSystem.PlayerUnits[0] over 0.3
                            release
                            wait 1.5)",
                         The<UnitsSystem>().PlayerUnits().size() / 2, screen.x / 2, screen.y * 0.64f, screen.x / 2,
                         screen.y * 0.85f));
        MeasureArmy(fmt::format("stage {} after aiming", stage + 1));
    }

    int measures = 0;
    int hiddenUnits = 0;  // units that are partly behind a piece or off the screen, summed over the measures
    std::string firstHidden;
    int aimedFrames = 0;
    int coveredFrames = 0;                                      // in which the lifted card covers some of the ring
    Vec2 widestCover{0};                                        // in UI units
    float smallestSoldier = std::numeric_limits<float>::max();  // the height, in UI units

private:
    Engine::DrawList _figure;
};

TEST_P(ArmyFramingTest, TheArmyStandsClearOfTheHandTheOffersAndTheBarsAndTheLiftedCardOfTheRing) {
    Play(fmt::format(R"(set levelIndex {}
                        set displayLevelIndex {}
                        set isCardsTutorialCompleted 1
                        set upgradePowerLevel 16
                        set deck "plus5|swords|times2|")",
                     GetParam().level - 1, GetParam().level));
    driver.Launch();
    Play("until visible(LobbyView.btnStart) == true\nwait 1\ntap LobbyView.btnStart");

    const int stages = LevelContainer::Instance()->subLevelsSwitcher->sublevelsCount;
    int stage = 0;
    for (; stage < stages; ++stage) {
        Play(fmt::format("until SubLevelsSwitcher.CurrentStage == {} within 150", stage));
        Play("until CardsSystem.CardsInHand > 0 within 60\nwait 2.5");
        if (!The<CardsSystem>().GetCardPicker().Cards().empty()) Play("tap CardPicker.Cards[0]\nwait 1.5");
        MeasureArmy(fmt::format("stage {} as dealt", stage + 1));
        GrowArmy(stage);
        Aim(stage);
        for (int card = 0; card < 8 && !LevelContainer::Instance()->fightChecker->IsFightStarted(); ++card) {
            if (The<CardsSystem>().CardsInHand() > 0) Play("play 0 player\nwait 1");
        }
        if (The<UnitsSystem>().PlayerUnits().empty()) break;
    }

    EXPECT_EQ(stage, stages) << "the army fell in stage " << stage + 1;
    EXPECT_GT(aimedFrames, 30);
    EXPECT_EQ(hiddenUnits, 0) << "in " << measures << " measures; the first, " << firstHidden;
    EXPECT_GE(smallestSoldier, SmallestSoldier) << "UI units tall";
    EXPECT_EQ(coveredFrames, 0) << "of " << aimedFrames << ", by " << widestCover.x << "x" << widestCover.y
                                << " UI units at the most";
}

using FreeBandTest = GameTest;

// The restart button is one of the bars at the top, and the band stays below it also where it is the lowest of them.
TEST_F(FreeBandTest, ItStaysBelowTheRestartButton) {
    Play(R"(set levelIndex 20
            set displayLevelIndex 21
            set isCardsTutorialCompleted 1
            set deck "plus5|swords|times2|"
            launch
            until visible(LobbyView.btnStart) == true
            wait 1
            tap LobbyView.btnStart
            wait 1)");
    InGameController& screen = The<InGameController>();
    screen.ShowCashBar(false).ShowGemsBar(false).ShowDioramaCashBar(false).ShowTicketsBar(false);
    Play("wait 0.5\nexpect visible(ButtonsBar.btnRestart) == true");

    const ArmyFraming* framing = LevelContainer::Instance()->gameplayCamera->GetComponent<ArmyFraming>();
    ASSERT_NE(framing, nullptr);
    const std::optional<Rect> band = framing->FreeBand();
    const std::optional<Rect> restart = CoveredOnScreen(screen.View().buttonsBar->GetObject());
    ASSERT_TRUE(band && restart);
    EXPECT_LE(band->max.y, restart->min.y / Screen::Size().y) << "in shares of the screen's height from the bottom";
}

// Each deals the biggest army of its stages: level 21 in one, 22 in two and 40 in three.
INSTANTIATE_TEST_SUITE_P(, ArmyFramingTest,
                         testing::Values(Case{21, {828, 1792}}, Case{21, {768, 1024}}, Case{21, {720, 1680}},
                                         Case{22, {828, 1792}}, Case{22, {768, 1024}}, Case{22, {720, 1680}},
                                         Case{40, {828, 1792}}, Case{40, {768, 1024}}, Case{40, {720, 1680}}));

}  // namespace
}  // namespace Brackwater
