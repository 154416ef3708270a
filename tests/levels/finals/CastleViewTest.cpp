#include <numbers>

#include "engine/assets/Scenes.h"
#include "engine/render/Camera.h"
#include "framework/core/RookEngine.h"
#include "levels/finals/LevelFinalCastleTowers.h"
#include "meta/collection/boosters/BoostersController.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

using Engine::Camera;

/// The towers final of the first level that has one, on the portrait screens of a usual and of the narrowest phone.
class CastleViewTest : public ScreenTest, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override { UseScreen(GetParam()); }

    /// Plays level 21 with the cards of a new player, until the army has stormed the towers and the countdown is over.
    void StormTheCastle() {
        StartLevel(R"(set levelIndex 20
                      set displayLevelIndex 21
                      set isCardsTutorialCompleted 1
                      set deck "plus5|swords|times2|")");
        for (int card = 0; card < 5; ++card) Play("wait 1\nplay 0 player");
        Play(R"(until LevelFinalCastleTowers._isMassacreStarted == true within 60
                until LevelFinalCastleTowers._isMassacreStarted == false within 15)");
    }

    /// The highest point of the gatehouse's two roofs on the screen, in pixels from its bottom edge. The roofs are
    /// four-sided, on either side of the gate (see Models/Castle/Walls); each is taken as its apex and a ring round its
    /// base, which holds its corners however it is turned.
    static float GatehouseTop(const Object& gate) {
        constexpr float Side = 3.5f, Base = 5.3f, Apex = 7.1f, Radius = 1.45f;
        constexpr int RingPoints = 16;
        const Camera& camera = *Camera::Main();
        float top = -std::numeric_limits<float>::max();
        const auto see = [&](Vec3 offset) {
            top = std::max(top, camera.WorldToScreenPoint(gate.Position() + offset).y);
        };
        for (const float side : {-Side, Side}) {
            see({side, Apex, 0});
            for (int point = 0; point < RingPoints; ++point) {
                const float angle = 2 * std::numbers::pi_v<float> * float(point) / RingPoints;
                see({side + Radius * std::cos(angle), Base, Radius * std::sin(angle)});
            }
        }
        return top;
    }
};

// An army that gathers near the gate draws the camera back until the gatehouse's roofs fill the bottom corners.
TEST_P(CastleViewTest, TheGatehouseStaysBelowTheScreenOnceTheArmyIsBackInTheYard) {
    StormTheCastle();
    const Object& gate = Scenes::FindComponent<LevelFinalCastleTowers>()->GetObject();  // the gate is its origin
    float highest = -std::numeric_limits<float>::max();
    ASSERT_TRUE(driver.Until(
        [&] {
            highest = std::max(highest, GatehouseTop(gate));
            return The<BoostersController>().IsShown();
        },
        10));
    EXPECT_LT(highest, 0);
}

INSTANTIATE_TEST_SUITE_P(, CastleViewTest, testing::Values(ScreenSize{828, 1792}, ScreenSize{720, 1680}));

}  // namespace
}  // namespace Brackwater
