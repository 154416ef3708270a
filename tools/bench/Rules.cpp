// Whole frames of the game, not drawn, by the processor time of their thread.
#include <bit>

#include <benchmark/benchmark.h>

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "battle/units/squads/UnitsSquad.h"
#include "bench/Measures.h"
#include "bench/Staging.h"
#include "engine/core/Instantiate.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Driver.h"

namespace Bench {
namespace {

using namespace Brackwater;
using Playtest::Driver;

constexpr int BattleSeconds = 10;
constexpr int AftermathFrames = 120;

/// Stands for who is left, where, and how hurt. A change that is only for speed must leave it as it is.
uint32_t Outcome() {
    uint32_t hash = 0;
    for (const Owner side : {Owner::Player, Owner::Enemy}) {
        for (const Unit* unit : The<UnitsSystem>().UnitsOf(side)) {
            for (const float value : {unit->Position().x, unit->Position().z, unit->CurrentHP()}) {
                // Taking the bits shows even a difference in a float's last digit. The factor
                // makes the order count too, so the same units listed in another order give
                // another hash. Overflow merely wraps, as the type is unsigned.
                hash = hash * 31 + std::bit_cast<uint32_t>(value);
            }
        }
    }
    return hash;
}

void Battle(benchmark::State& state) {
    // The peak belongs to the process, so without this a small battle would report the peak of a
    // larger one run before it.
    ResetPeakMemory();
    Driver driver;
    OpenField(driver);
    DeployArmies(driver, int(state.range()));

    Series times, alive;
    int secondsWithDeaths = 0;
    for (auto _ : state) {
        for (int second = 0; second < BattleSeconds; ++second) {
            const int aliveBefore = LivingUnits();
            for (int frame = 0; frame < Driver::FramesPerSecond; ++frame) {
                times.Add(Timed(ThreadMs, [&] {
                    // The series is still empty only in the very first frame, because the time is
                    // added after the work returns. Switching aggression on in here puts its cost
                    // into that frame's figure.
                    if (times.Count() == 0) The<UnitsSystem>().EnableAggro();
                    driver.Step();
                }));
                alive.Add(LivingUnits());
            }
            // Adds 1 for a second that ends with fewer alive than it began, however many died, so
            // one battle gives 0 to 10.
            secondsWithDeaths += LivingUnits() < aliveBefore;
        }
    }
    RequireNoErrors(driver);
    state.counters = {{"ms_per_frame", times.Mean()},
                      {"worst_frame_ms", times.Worst()},
                      {"mean_alive", alive.Mean()},
                      {"seconds_with_deaths", secondsWithDeaths},
                      {"peak_mb", PeakMegabytes()}};
    state.SetLabel(fmt::format("outcome {:08x}", Outcome()));
}
// The argument is the number of units on both sides together: 250 makes two armies of 125.
BENCHMARK(Battle)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// Plays a card on the whole of one squad of the player's or the enemy's soldiers.
void PlayOnSquad(benchmark::State& state, std::string_view cardPath, Owner side) {
    Driver driver;
    OpenField(driver);
    UnitsFactory& factory = *UnitsFactory::Instance();
    const auto& soldier = Template<Unit>(side == Owner::Player ? "Units/Player/Soldier" : "Units/Enemy/Soldier");
    UnitsSquad& squad = Instantiate(Template<UnitsSquad>("Squads/Crowd"), Vec3(0), NoRotation, &factory.GetObject());
    Targets targets;
    while (std::ssize(targets) < state.range()) targets.push_back(factory.CreateUnit(soldier, {.squad = &squad}));
    const Ref<Card> card = The<CardsSystem>().AddCard(Template<Card>(cardPath), true);
    // These 60 frames run before the timing starts, so what the new units and the card do at first
    // is not measured.
    driver.Wait(1);

    Series times;
    for (auto _ : state) {
        times.Add(Timed(ThreadMs, [&] {
            // The same targets go into a different parameter for each side, and the other one
            // stays empty.
            side == Owner::Player ? card->Use({}, targets, {}, true) : card->Use({}, {}, targets, true);
            driver.Step();
        }));
        // Must come before the aftermath is added: in the first pass the series holds just the
        // card's frame here, so its worst is that frame.
        state.counters["card_frame_ms"] = times.Worst();
        // 120 frames are two seconds of the game, in which later effects of the card can still
        // raise the worst frame.
        for (int frame = 0; frame < AftermathFrames; ++frame) times.Add(Timed(ThreadMs, [&] { driver.Step(); }));
    }
    RequireNoErrors(driver);
    state.counters["worst_frame_ms"] = times.Worst();
    state.counters["alive_after"] = LivingUnits();
}

// Each also at ten times the size, which shows up anything quadratic.

void Times3(benchmark::State& state) {
    PlayOnSquad(state, "Cards/Digits/Times3", Owner::Player);
}
BENCHMARK(Times3)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void Poison(benchmark::State& state) {
    PlayOnSquad(state, "Cards/Spells/Poison", Owner::Enemy);
}
BENCHMARK(Poison)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
