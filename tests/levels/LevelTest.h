/*
 * Gives the level tests their fixture, ways into a lobby or a battle at a chosen level, a wait for
 * loading and a way to kill a whole side. The accessors look their objects up on each call,
 * because a load replaces the level.
 */
#pragma once

#include "battle/units/UnitsSystem.h"
#include "engine/assets/Scenes.h"
#include "framework/core/RookEngine.h"
#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/loading/LevelManager.h"
#include "support/ScreenTest.h"

namespace Brackwater {

/// The game on the small campaign of tests/fixtures/levels.
class LevelTest : public ScreenTest {
protected:
    // The values are the stored levelIndex, so their order must match the campaign's.
    enum Index { OneStageScene, TwoStages, OneStageTemplate, Generated };

    void SetUp() override { driver.UseFixture("levels"); }

    void OpenLobby(int levelIndex) { ScreenTest::OpenLobby(fmt::format("set levelIndex {}", levelIndex)); }
    void StartBattle(int levelIndex) { StartLevel(fmt::format("set levelIndex {}", levelIndex)); }

    void AwaitLoad() {
        ASSERT_TRUE(driver.Until([] { return !Levels().IsLoading(); }));
        driver.Wait(0.5);
    }

    static void KillAll(Owner side) {
        // Walks a copy, since a kill may change the list of units.
        for (Unit* unit : std::vector(Units().UnitsOf(side))) unit->Kill(false);
    }

    static LevelManager& Levels() { return *Scenes::FindComponent<LevelManager>(); }
    static LevelContainer& Level() { return *LevelContainer::Instance(); }
    static UnitsSystem& Units() { return The<UnitsSystem>(); }
};

}  // namespace Brackwater
