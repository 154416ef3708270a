#include <fmt/format.h>

#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/frame/SceneCollector.h"
#include "framework/core/RookEngine.h"
#include "levels/LevelContainer.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

using Engine::Camera;

struct Case {
    int level;
    glm::ivec2 screen;

    friend void PrintTo(const Case& test, std::ostream* out) {
        *out << "level " << test.level << " at " << test.screen.x << "x" << test.screen.y;
    }
};

/// Whole levels, won by the simple player, with the army measured in every frame of every fight: each of its units
/// as it is drawn, posed, with whatever it holds.
class GroupFramingTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        driver.host.screenWidth = GetParam().screen.x;
        driver.host.screenHeight = GetParam().screen.y;
        driver.afterFrame = [this] {
            const bool isFighting = IsFighting();
            if (isFighting && !_wasFighting) _fightStart = Engine::Time::Now();
            _wasFighting = isFighting;
            if (isFighting) Measure();
        };
    }

    static bool IsFighting() {
        const LevelContainer* level = LevelContainer::Instance();
        return level && level->fightChecker->IsFightStarted() && !level->levelCompletion->IsLevelCompleted();
    }

    void Measure() {
        const Camera& camera = *Camera::Main();
        const Vec2 screen = Screen::Size();
        for (const Unit* unit : The<UnitsSystem>().PlayerUnits()) {
            _figure.Clear();
            Engine::SceneCollector(_figure, {}).Add(unit->GetObject());
            for (const Vec3& corner : Engine::MeshCorners(_figure)) {
                const Vec3 pixel = camera.WorldToScreenPoint(corner);
                const float margin = std::min({pixel.x, screen.x - pixel.x, pixel.y, screen.y - pixel.y});
                if (margin >= closestPixels) continue;
                closestPixels = margin;
                closest = fmt::format("a {} at ({:.0f}, {:.0f}) from the top left, {:.2f} s into a fight",
                                      unit->GetObject().Name(), pixel.x, screen.y - pixel.y,
                                      Engine::Time::Now() - _fightStart);
            }
        }
    }

    /// The least that any unit kept from the screen's edges, in pixels, and who and when.
    float closestPixels = std::numeric_limits<float>::max();
    std::string closest;

private:
    Engine::DrawList _figure;
    double _fightStart = 0;
    bool _wasFighting = false;
};

// A bear rears up past its collider, a mammoth swings its tusks, a soldier holds out a sword: all of it stays in view,
// and clear of the edge, whichever way the group camera has to move.
TEST_P(GroupFramingTest, EveryUnitOfTheArmyStaysWhollyOnTheScreenThroughEveryFight) {
    Play(fmt::format("set levelIndex {}\nset displayLevelIndex {}", GetParam().level - 1, GetParam().level));
    driver.Launch();
    Play("autoplay 1");

    ASSERT_FALSE(closest.empty()) << "no fight was seen";
    const float margin = 0.02f * float(GetParam().screen.x);
    EXPECT_GE(closestPixels, margin) << closest;
}

// Level 6 deals a bear, and level 19 mammoths over two stages.
INSTANTIATE_TEST_SUITE_P(, GroupFramingTest,
                         testing::Values(Case{6, {828, 1792}}, Case{6, {768, 1024}}, Case{6, {720, 1680}},
                                         Case{19, {828, 1792}}, Case{19, {768, 1024}}, Case{19, {720, 1680}}));

}  // namespace
}  // namespace Brackwater
