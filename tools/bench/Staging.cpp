#include "bench/Staging.h"

#include "battle/units/UnitsSystem.h"
#include "battle/units/combat/Health.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Instantiate.h"
#include "engine/host/Application.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Driver.h"
#include "playtest/script/Script.h"

namespace Bench {
namespace {

using namespace Brackwater;

/// The units of one kind in an army, who are one squad.
struct Corps {
    std::string_view kind;
    int percent;
    float spacing;
};

/// From the front to the rear. Mammoths and cannons are the area attackers.
constexpr std::array Army{
    Corps{"Mammoth", 5, 4},
    Corps{"Soldier", 60, 1.8f},
    Corps{"Cannon", 5, 3},
    Corps{"Archer", 30, 1.8f},
};

constexpr float WidthPerUnit = 0.13f;  // every army is as deep, so the same share of each is in the fight
constexpr float FrontLine = 3;         // from the middle of the field

/// Times the templates' health, so that more than 70 % are alive on average: the dead cost next to nothing.
constexpr float Toughness = 1.5f;

void DeployArmy(std::string_view side, float backwards, int size) {
    UnitsFactory& factory = *UnitsFactory::Instance();
    const Quat facing = Euler({0, backwards > 0 ? 180 : 0, 0});
    const float width = WidthPerUnit * float(size);
    float depth = FrontLine;
    int percentPlaced = 0;
    for (const Corps& corps : Army) {
        const int count = size * (percentPlaced + corps.percent) / 100 - size * percentPlaced / 100;
        const int files = std::min(count, int(width / corps.spacing));
        const auto& prefab = Template<Unit>(fmt::format("Units/{}/{}", side, corps.kind));
        UnitsSquad& squad = Instantiate(Template<UnitsSquad>("Squads/Crowd"), Vec3(0), facing, &factory.GetObject());
        for (int i = 0; i < count; ++i) {
            const int file = i % files, rank = i / files;
            const Vec3 place((float(file) - float(files - 1) / 2) * corps.spacing, 0,
                             (depth + float(rank) * corps.spacing) * backwards);
            Unit* unit = factory.CreateUnit(prefab, {.position = place, .rotation = facing, .squad = &squad});
            const float health = unit->CurrentHP() * Toughness;
            unit->UnitHealth().SetHealth(health, health);
        }
        depth += std::ceil(float(count) / float(files)) * corps.spacing;
        percentPlaced += corps.percent;
    }
}

}  // namespace

void Play(Playtest::Driver& driver, std::string_view lines) {
    Playtest::Stage stage{.driver = driver, .print = [](const std::string&) {}};
    Playtest::Script(lines).Run(stage);
}

void OpenField(Playtest::Driver& driver) {
    driver.host.assetFolders.push_back(Application::RootFolder() / "tools/bench/assets");
    Play(driver, R"(launch
                    until visible(LobbyView.btnStart) == true
                    wait 1
                    tap LobbyView.btnStart
                    wait 2)");
}

void DeployArmies(Playtest::Driver& driver, int units) {
    DeployArmy("Player", -1, units / 2);
    DeployArmy("Enemy", 1, units / 2);
    driver.Step();
}

int LivingUnits() {
    return int(The<UnitsSystem>().PlayerUnits().size() + The<UnitsSystem>().EnemyUnits().size());
}

void RequireNoErrors(Playtest::Driver& driver) {
    const std::vector<std::string> errors = driver.TakeUnexpectedErrors();
    if (!errors.empty()) throw Playtest::Failure("the game logged an error: {}", errors.front());
}

}  // namespace Bench
