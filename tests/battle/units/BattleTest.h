#pragma once

#include "battle/units/UnitsSystem.h"
#include "battle/units/combat/Health.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Instantiate.h"
#include "framework/core/RookEngine.h"
#include "support/GameTest.h"

namespace Brackwater {

/// The launched game with an empty battlefield, on which a test places the real units. A soldier has 3 health and deals
/// 1 damage a second.
class BattleTest : public GameTest {
protected:
    void SetUp() override {
        driver.UseFixture("battle");
        Launch();
    }

    void Launch() {
        driver.Launch();
        ASSERT_TRUE(driver.Until([] { return UnitsFactory::Instance() != nullptr; }));
        driver.Step(10);
    }

    /// For a test that must first change the save or the remote values.
    void Relaunch(const std::function<void()>& prepare) {
        driver.Quit();
        prepare();
        Launch();
    }

    template <class T = Object>
    static T& Template(std::string_view path) {
        T* loaded = Resources::Load<T>(path);
        if (!loaded) throw std::runtime_error(fmt::format("There is no template {}", path));
        return *loaded;
    }

    static UnitsSystem& Registry() { return The<UnitsSystem>(); }
    static UnitsFactory& Factory() { return *UnitsFactory::Instance(); }

    /// `name` is such as "Player/Soldier".
    static Ref<Unit> Spawn(std::string_view name, Vec3 position = {}) {
        return Factory().CreateUnit(Template<Unit>(fmt::format("Units/{}", name)), {.position = position});
    }

    /// A soldier of that side who outlasts any test and never strikes back.
    static Ref<Unit> SpawnDummy(Owner side, Vec3 position) {
        const Ref<Unit> dummy = Spawn(side == Owner::Player ? "Player/Soldier" : "Enemy/Soldier", position);
        dummy->UnitHealth().SetHealth(DummyHealth, DummyHealth);
        return dummy;
    }

    static Ref<UnitsSquad> SpawnSquad(std::string_view name, int size, Vec3 position = {},
                                      std::string_view formation = "Crowd") {
        const auto& unit = Template<Unit>(fmt::format("Units/{}", name));
        const auto& prefab = Template<UnitsSquad>(fmt::format("Squads/{}", formation));
        UnitsSquad& squad = Instantiate(prefab, position, unit.GetObject().Rotation(), &Factory().GetObject());
        for (int i = 0; i < size; ++i) Factory().CreateUnit(unit, {.squad = &squad});
        return &squad;
    }

    static constexpr float DummyHealth = 1000;
};

}  // namespace Brackwater
