#include <set>

#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/hazards/Trap.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Time.h"
#include "framework/core/RookEngine.h"
#include "levels/finals/CastleParts.h"
#include "levels/finals/LevelFinalCastleTowers.h"
#include "levels/flow/Army.h"
#include "support/ScreenTest.h"

namespace Brackwater {
namespace {

struct Storm {
    int level;
    ScreenSize screen;
    bool hasTraps = false;  // of the enemy's, on the way to the castle

    friend void PrintTo(const Storm& storm, std::ostream* out) {
        *out << "level " << storm.level << " at ";
        PrintTo(storm.screen, out);
    }
};

/// A level that ends in the towers final, won by the sensible player, while the test watches the army at the gate.
class CastleStormTest : public ScreenTest, public testing::WithParamInterface<Storm> {
protected:
    void SetUp() override { UseScreen(GetParam().screen); }

    struct Sight {
        int setTraps = 0;  // of the enemy's, that had not yet run out when the final began
        int stormers = 0;  // the living soldiers when the countdown of the winning try ran out, or would have
        int outside = 0;   // of those, the ones that had not passed the gate
    };

    bool Holds(std::string_view query) { return driver.Query(query) == "true"; }

    /// The countdown starts a second after the first soldier is in, and runs for the final's length. Towers that all
    /// fall end the storm sooner, but the stragglers have until then all the same.
    double CountdownEnd(double stormStart) {
        return stormStart + 1 + std::stod(driver.Query("LevelFinalCastleTowers._eventLength").value_or("0"));
    }

    Sight PlayLevel() {
        const int shown = GetParam().level;
        OpenLobby(fmt::format(R"(set levelIndex {}
                                 set displayLevelIndex {}
                                 set upgradePowerLevel {}
                                 set isCardsTutorialCompleted 1
                                 set deck "plus5|swords|times2|")",
                              shown - 1, shown, shown * 2 / 5));
        Sight sight;
        Ref<OnTriggerEnterEvent> gate;
        const auto inside = std::make_shared<std::set<const Unit*>>();  // the gate may outlive this call
        std::optional<double> countdownEnd;
        driver.afterFrame = [&] {
            // Autoplay goes on until the next level is there, which has no final.
            const auto* towers = Scenes::FindComponent<LevelFinalCastleTowers>();
            if (towers && !Holds("LevelFinalCastleTowers._isScenarioStarted")) {
                sight.setTraps = int(std::ranges::count_if(Scenes::FindComponents<Trap>(), [](const Trap* trap) {
                    return trap->GetOwner() == Owner::Enemy && !trap->IsSpent();
                }));
            }
            // Each try brings a final of its own. Its gate has a trigger of its own too, in front of the doors.
            const Object* passage = towers ? towers->GetObject().Find("pass") : nullptr;
            auto* pass = passage ? passage->GetComponent<OnTriggerEnterEvent>() : nullptr;
            if (!pass) return;
            if (pass != gate.Get()) {
                gate = pass;
                inside->clear();
                countdownEnd.reset();
                sight.stormers = sight.outside = 0;
                pass->OnUnitEntered.Add([inside](Unit& unit) { inside->insert(&unit); });
            }
            if (!countdownEnd && Holds("LevelFinalCastleTowers._isMassacreStarted"))
                countdownEnd = CountdownEnd(Time::Now());
            if (countdownEnd && Time::Now() >= *countdownEnd && !sight.stormers) {
                const auto army = Army::Living(The<UnitsSystem>().PlayerUnits());
                sight.stormers = int(army.size());
                sight.outside =
                    int(std::ranges::count_if(army, [&](const Unit* unit) { return !inside->contains(unit); }));
            }
        };
        Play("autoplay 1");
        driver.afterFrame = {};
        return sight;
    }
};

// Those whom a trap slowed in the fight, or on the way, walk in at their own speed.
TEST_P(CastleStormTest, TheWholeArmyIsInTheYardBeforeTheCountdownEnds) {
    const Sight sight = PlayLevel();
    EXPECT_GT(sight.stormers, 0);
    EXPECT_EQ(sight.outside, 0) << "of " << sight.stormers;
    if (GetParam().hasTraps)
        EXPECT_GT(sight.setTraps, 0) << "The traps were spent in the fight, so this shows nothing.";
}

// Every fifth level ends in a castle, until the levels come at random. Level 31's tar lies in the army's way, so it is
// stormed at every screen.
INSTANTIATE_TEST_SUITE_P(, CastleStormTest,
                         testing::Values(Storm{21, {828, 1792}}, Storm{26, {828, 1792}}, Storm{36, {828, 1792}},
                                         Storm{41, {828, 1792}}, Storm{31, {828, 1792}, true},
                                         Storm{31, {768, 1024}, true}, Storm{31, {720, 1680}, true}));

}  // namespace
}  // namespace Brackwater
