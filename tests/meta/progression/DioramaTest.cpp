/*
 * Plays the diorama screen from stored balances: coins leave the balance while the upgrade button
 * is held, land on the current building a little later, and finished buildings raise the
 * leaderboard place. Many tests cut this path short by hiding the screen, quitting or killing the
 * game, and then check that coins, cards and places are counted exactly once. Others check the
 * lookup tables, the framing by the camera, the drag, and the return of the level's colours.
 */
#include "battle/cards/Card.h"
#include "battle/units/cameras/CameraService.h"
#include "engine/assets/Scenes.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/UIPanel.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "meta/progression/diorama/DioramaContainer.h"
#include "meta/progression/diorama/DioramaController.h"
#include "support/GameTest.h"
#include "ui/overlays/coins/FlyingCoinsController.h"

namespace Brackwater {
namespace {

// The first diorama's buildings cost 15, 40, 60, 80, 95 and 110; the second one's first costs 60.
constexpr int FirstDioramaCost = 400;
constexpr int LastIndex = 2;
// The place before any climb: the test of closing stores none and still expects a climb from here.
constexpr int FirstPlace = 4;
constexpr int Ranks = 500;    // place p shows as rank Ranks - p
constexpr float Margin = 32;  // units of the UI

/// The pixels that all the models below the object cover, built or not.
Rect Seen(Object& root) {
    // Starts inside out, so that the first union yields just the first pixel. If no model is found
    // it stays so, and the check against the screen fails.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const ModelRenderer* renderer : root.GetComponentsInChildren<ModelRenderer>(Include::Inactive)) {
        if (!renderer->model) continue;
        const Mat4 toWorld = renderer->GetObject().WorldMatrix();
        for (const Vertex& vertex : renderer->model->GetMesh().vertices) {
            // Projecting each vertex keeps the rectangle tight, where the corners of a bounding
            // box could reach further than the model does.
            const Vec2 pixel(Camera::Main()->WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1))));
            seen = seen.Union({pixel, pixel});
        }
    }
    return seen;
}

class DioramaTest : public GameTest {
protected:
    void Open(int index, int value, int coins) {
        driver.Store("currentDioramaIndex", index);
        driver.Store("currentDioramaValue", value);
        driver.Store("dioramaCoins", coins);
        LaunchAndOpen();
    }

    // Stores nothing itself, so a test can call it after a kill to go on from what the killed game
    // had saved.
    void LaunchAndOpen() {
        Play("launch\nwait 2");
        Screen().Show();
        Play("wait 1");
    }

    // The duration decides how far the spending gets: after 0.35 seconds the 15 coins of the first
    // building have left the balance, but none has landed.
    void HoldFor(float seconds) { Play(fmt::format("press DioramaView.btnUpgradeDiorama\nwait {}\nrelease", seconds)); }

    static DioramaController& Screen() { return The<DioramaController>(); }
    static DioramaContainer& Container() { return *DioramaContainer::Instance(); }
    // Looked up on each call, because finishing a diorama makes another one current.
    static Diorama& Current() { return *Container().CurrentDiorama(); }
};

TEST_F(DioramaTest, SavedCoinsAreReplayedBuildingByBuilding) {
    Open(0, 0, 0);
    struct Case {
        int value, building, spentOnIt, remaining;
    };
    // A value is the sum spent on the whole diorama. Of 85, the first two buildings take 15 + 40,
    // which leaves 30 of the third one's 60. At 290 the first five are paid exactly and the sixth
    // starts at 0. From 400 on the last building stays current, full, with -1 for nothing left to
    // pay.
    for (const Case row : {Case{0, 0, 0, 15},
                           {14, 0, 14, 1},
                           {15, 1, 0, 40},
                           {85, 2, 30, 30},
                           {290, 5, 0, 110},
                           {400, 5, 110, -1},
                           {9999, 5, 110, -1}}) {
        SCOPED_TRACE(row.value);
        Screen().Hide();
        Container().LoadData(0, row.value);
        EXPECT_EQ(Current().CurrentBuildingIndex(), row.building);
        EXPECT_EQ(Current().CurrentBuilding()->CurrentValue(), row.spentOnIt);
        EXPECT_EQ(Current().GetRemainingCoins(row.value), row.remaining);
    }
    // The loop ends on the finished diorama, so the half-paid building, 30 of 60, is loaded again.
    Container().LoadData(0, 85);
    EXPECT_FLOAT_EQ(Current().MaskController()->offset, 1.8f);  // half the cottage's height
}

TEST_F(DioramaTest, EnoughCoinsAreThoseThatFinishTheNextBuilding) {
    Play("launch\nwait 1");
    struct Case {
        int index, value, coins;
        bool isEnough;
    };
    // With 10 spent, 5 more reach the 15 of the first building and 4 do not. A finished first
    // diorama passes the question on to the next one, whose first building costs 60. After the
    // last there is nothing to pay for, however many coins there are. Indices out of range still
    // get an answer.
    for (const Case row : {Case{0, 10, 4, false},
                           {0, 10, 5, true},
                           {0, FirstDioramaCost, 59, false},
                           {0, FirstDioramaCost, 60, true},
                           {LastIndex, 9999, 9999, false},
                           {7, 0, 100, true},
                           {-3, 0, 15, true}}) {
        Saved().currentDioramaIndex = row.index;
        Saved().currentDioramaValue = row.value;
        Saved().dioramaCoins = row.coins;
        EXPECT_EQ(Container().CheckHasEnoughCoins(), row.isEnough) << row.index << " " << row.value << " " << row.coins;
    }
}

TEST_F(DioramaTest, ClosingSettlesTheCoinsInFlightAndAddsThePlacesOnce) {
    Open(0, 0, 100);
    HoldFor(0.35f);
    // Both asserts pin the moment: the coins are gone from the balance and not yet on the
    // building, so closing now has to settle them.
    ASSERT_EQ(Saved().dioramaCoins, 85);
    ASSERT_EQ(Current().CurrentBuilding()->CurrentValue(), 0);

    Screen().Hide();
    // The second visit gives leftover coins a chance to land again and the second Hide a chance to
    // add places again. Both would show: the value must stay 15 and the place 4 + 4 = 8.
    Screen().Show();
    Play("wait 3");
    Screen().Hide();
    Play("wait 3\nexpect stored.currentDioramaValue == 15\nexpect stored.dioramaCoins == 85");
    EXPECT_EQ(Current().CurrentBuildingIndex(), 1);
    EXPECT_EQ(Current().CurrentBuilding()->CurrentValue(), 0);
    EXPECT_EQ(Saved().leadboardPlace, FirstPlace + 4);
    Play("expect LeadboardController.IsActive == false");
}

TEST_F(DioramaTest, ALeaderboardAskedForDuringAnotherFollowsIt) {
    Open(0, 0, 0);
    std::string closed;
    Screen().ShowLeadboard(true, [&] { closed += "a"; });
    Screen().ShowLeadboard(true, [&] { closed += "b"; });
    // After the first tap only "a" may have been called, which proves that the second request
    // waits instead of replacing or closing the first.
    for (const char* expected : {"a", "ab"}) {
        Play("until visible(LeadboardView.btnNext) == true within 6\nwait 0.5\ntap LeadboardView.btnNext\nwait 1");
        EXPECT_EQ(closed, expected);
    }
    Play("expect LeadboardController.IsActive == false");
}

TEST_F(DioramaTest, OtherIconsBuildNothing) {
    Open(0, 0, 10);
    The<FlyingCoinsController>().SpawnCoins(CoinType::DioramaCoinInGame, 5, {}, {});
    Play("wait 3");
    // Had these five icons counted as spending or as income, the 10 or the building's 0 would have
    // changed.
    EXPECT_EQ(Saved().dioramaCoins, 10);
    EXPECT_EQ(Current().CurrentBuilding()->CurrentValue(), 0);
}

TEST_F(DioramaTest, AKillWithTheLastCoinsInFlightLosesNeitherThemNorTheCards) {
    Open(0, FirstDioramaCost - 5, 5);
    // Noted while the first diorama is current; after the relaunch CardReward would belong to the
    // next one.
    const ItemId reward(*Current().CardReward()->entityData);
    const int before = Inventory::GetItems(reward);
    HoldFor(0.2f);
    // Makes sure that the kill comes before the last five coins have landed; otherwise the test
    // would pass without trying its case.
    ASSERT_FALSE(Current().CurrentBuilding()->IsFinished());
    Play("kill");

    LaunchAndOpen();
    EXPECT_EQ(Inventory::GetItems(reward), before + 3);
    Play("expect stored.currentDioramaIndex == 1\nexpect stored.currentDioramaValue == 0");
}

TEST_F(DioramaTest, TheLastDioramaPaysOnceAndStaysOnShow) {
    // The stored index 7 has to end up as 2. Only 5 of the 50 coins are taken, as 1125 is five
    // short of the last diorama's full cost.
    Open(LastIndex + 5, 1125, 50);
    const ItemId reward(*Current().CardReward()->entityData);
    const int before = Inventory::GetItems(reward);
    HoldFor(1);
    Play("kill");

    LaunchAndOpen();
    // A second payment at the relaunch would make this six cards instead of three.
    EXPECT_EQ(Inventory::GetItems(reward), before + 3);
    Play(R"(expect stored.currentDioramaIndex == 2
            expect stored.dioramaCoins == 45
            expect visible(DioramaView.btnContinue) == true
            expect visible(DioramaView.btnUpgradeDiorama) == false
            expect visible(DioramaView.costLabel) == false)");
}

TEST_F(DioramaTest, ADragOfAHundredPixelsOnTheReferenceScreenTurnsItAHundredDegrees) {
    Open(0, 0, 0);
    Play("wait 1");
    Current().SetDragRotationState(true);
    const Object& origin = *Current().GetObject().Find("origin");
    const Quat before = origin.LocalRotation();
    driver.Press({300, 900});
    driver.Move({400, 900}, 0.3);
    driver.Release();
    const Quat expected = before * AngleAxis(-100, Axis::Up);
    // A quaternion and its negative are the same rotation, so a match can give a dot product of 1
    // or -1.
    EXPECT_NEAR(std::abs(glm::dot(origin.LocalRotation(), expected)), 1, 1e-4);
}

TEST_F(DioramaTest, EachDioramaStaysInsideTheScreenInBothViewsHoweverItIsTurned) {
    for (const glm::ivec2& size : {glm::ivec2(828, 1792), glm::ivec2(768, 1024), glm::ivec2(720, 1680)}) {
        // The size is set before each launch, and the quit at the end of the loop makes the next
        // size start afresh.
        driver.host.screenWidth = size.x;
        driver.host.screenHeight = size.y;
        LaunchAndOpen();
        // Converts UI units to pixels. If a screen 1792 pixels high had an active height of 896
        // units, the margin of 32 would be 64 pixels.
        const float margin = Margin * float(size.y) / Scenes::FindComponent<UIRoot>()->ActiveHeight();
        const Rect inside{Vec2(margin), Vec2(size) - margin};
        for (int index = 0; index < Container().DioramasCount(); ++index) {
            for (const CameraType view : {CameraType::DioramaOverview, CameraType::DioramaFocus}) {
                Container().FocusOnDiorama(index, true);
                CameraService::Instance()->SwitchCamera(view, true);
                Play("wait 2");
                Object& origin = *Container().FocusedDiorama()->GetObject().Find("origin");
                for (const float degrees : {0, 90, 180, 270}) {
                    origin.SetLocalRotation(AngleAxis(degrees, Axis::Up));
                    const Rect seen = Seen(origin);
                    SCOPED_TRACE(fmt::format("{}x{}, {} in {}, turned {}: from ({}, {}) to ({}, {})", size.x, size.y,
                                             origin.Parent()->Name(), EnumName(view), degrees, seen.min.x, seen.min.y,
                                             seen.max.x, seen.max.y));
                    EXPECT_TRUE(inside.Contains(seen.min) && inside.Contains(seen.max));
                }
            }
        }
        Play("quit");
    }
}

TEST_F(DioramaTest, ClosingDuringASlideGivesTheLevelItsAirBack) {
    driver.Store("currentDioramaIndex", 1);
    Play("launch\nwait 2");
    // The level's own colours, read before Show replaces them with those of the diorama.
    const Color sky = Camera::Main()->backgroundColor;
    const Color fog = Lighting::Current().fogColor;
    Screen().Show();
    EXPECT_FALSE(LevelContainer::Instance()->GetObject().IsActive());
    EXPECT_NEAR(Camera::Main()->backgroundColor.b, Current().SkyboxColor().b, 0.001f);

    Container().PickNextDiorama();
    // No frame passes between the pick and the Hide, so the slide is cut at its start. The wait
    // that follows would let a slide still running overwrite the restored colours.
    Screen().Hide();
    Play("wait 1");
    EXPECT_TRUE(LevelContainer::Instance()->GetObject().IsActive());
    EXPECT_EQ(Camera::Main()->backgroundColor, sky);
    EXPECT_EQ(Lighting::Current().fogColor, fog);
}

// From the saved diorama and place, the steps of a visit up to the moment at which it ends.
struct PlacesCase {
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes.
    friend void PrintTo(const PlacesCase& row, std::ostream* out) { *out << row.name; }

    // Becomes part of the test's name, so it must stay unique and consist of letters and digits.
    const char* name;
    int value, coins, place;
    std::vector<std::string> steps;
    int placeAfter;  // as a visit that the player leaves by a tab stores it
};

// Once the button has faded in.
constexpr auto Hold = R"(until visible(DioramaView.btnUpgradeDiorama) == true within 5
                         wait 0.5
                         press DioramaView.btnUpgradeDiorama)";
// Must stay above PlacesCases, which copies it: such variables are initialised in their order
// within the file.
const std::string Build = fmt::format("{}\nwait 3\nrelease", Hold);
const std::string CoinsInTheAir = fmt::format("{}\nwait 0.75\nrelease", Hold);
const std::string Complete = fmt::format("{}\nuntil stored.currentDioramaIndex == 1 within 5\nrelease", Hold);

// The first building adds 4 places and the second 8, so two make 4 + 12 = 16. The third case
// expects the same although its last coins have not landed. The last one pays the final 110 and
// climbs from 16 to 46.
const PlacesCase PlacesCases[] = {
    {"OneBuilding", 0, 430, FirstPlace, {Build}, FirstPlace + 4},
    {"TwoBuildings", 0, 430, FirstPlace, {Build, Build}, FirstPlace + 12},
    {"TheSecondsLastCoinsInTheAir", 0, 430, FirstPlace, {Build, CoinsInTheAir}, FirstPlace + 12},
    {"ATown", FirstDioramaCost - 110, 110, 16, {Complete}, 46},  // before its leaderboard
};

// The values index the list of names in NameOf, so both have to keep the same order.
enum class End { Leave, Quit, Kill };

class DioramaPlacesTest : public DioramaTest, public testing::WithParamInterface<std::tuple<PlacesCase, End>> {};

// However the visit ends, the place is stored as when the player leaves by a tab. Only a leaderboard shows the climb,
// so after a quit or a kill the next one climbs over the places that none has shown.
TEST_P(DioramaPlacesTest, TheStoredPlaceIsThatOfAVisitLeftByATab) {
    const auto& [row, end] = GetParam();
    driver.Store("leadboardPlace", row.place);
    Open(0, row.value, row.coins);
    for (const std::string& step : row.steps) Play(step);
    if (end == End::Leave) {
        Screen().Hide();
        driver.Step();  // which stores the frame
    }
    if (end == End::Quit) Play("quit");
    if (end == End::Kill) Play("kill");
    Play(fmt::format("expect stored.leadboardPlace == {}", row.placeAfter));

    // After leaving, the same game is still running and its screen only needs showing; after the
    // other ends it has to be launched again.
    end == End::Leave ? Screen().Show() : LaunchAndOpen();
    Screen().ShowLeadboard(true, [] {});
    const int climbsFrom = end == End::Leave ? row.placeAfter : row.place;
    // For OneBuilding after a kill, the row starts at 500 - 4 = #496 and climbs to #492. After
    // leaving, both lines wait for #492. The short first limit catches the start before the climb
    // is over.
    Play(fmt::format(R"(until LeadboardList.currentRow.lblPlace.Text == "#{}" within 1
                        until LeadboardList.currentRow.lblPlace.Text == "#{}" within 5
                        expect stored.leadboardPlace == {})",
                     Ranks - climbsFrom, Ranks - row.placeAfter, row.placeAfter));
}

std::string NameOf(const testing::TestParamInfo<DioramaPlacesTest::ParamType>& info) {
    const auto& [row, end] = info.param;
    return fmt::format("{}_{}", row.name, std::array{"Leave", "Quit", "Kill"}[int(end)]);
}

INSTANTIATE_TEST_SUITE_P(, DioramaPlacesTest,
                         testing::Combine(testing::ValuesIn(PlacesCases),
                                          testing::Values(End::Leave, End::Quit, End::Kill)),
                         NameOf);

}  // namespace
}  // namespace Brackwater
