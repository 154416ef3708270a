// The game in a window, by the clock on the wall: a software rasteriser works on all the processors at once.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "battle/units/UnitsSystem.h"
#include "bench/Measures.h"
#include "bench/Staging.h"
#include "engine/host/Application.h"
#include "framework/core/RookEngine.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/window/Window.h"
#include "playtest/driver/Driver.h"
#include "playtest/player/Menus.h"

namespace Bench {
namespace {

using Playtest::Driver;

const glm::ivec2 WindowSize(414, 896);
constexpr double FrameBudgetMs = 1000.0 / Driver::FramesPerSecond;

/// The game with a window, in which it draws and times each of its frames between `Watch` and `Report`.
class WindowedGame {
public:
    Driver driver;

    WindowedGame() {
        driver.host.screenWidth = _window.ScreenSize().x;
        driver.host.screenHeight = _window.ScreenSize().y;
        driver.remote =
            Publisher::RemoteValues::FromFile(Engine::Application::RootFolder() / "assets/remote-config.json");
    }

    /// Draws from now on, and forgets the frames so far.
    void Watch() {
        _times = _drawCalls = {};
        _threadTimes = {};
        _processStart = ProcessMs();
        _threadStart = ThreadMs();
        _frameStart = WallMs();
        driver.afterFrame = [this] { Draw(); };
    }

    /// How long a player would have waited for these frames, none of which is shown early.
    double PacedMs() const { return _pacedMs; }

    void Report(benchmark::State& state) {
        RequireNoErrors(driver);
        if (const char* file = std::getenv("BENCH_SCREENSHOT"); file && !_renderer.Screenshot(file)) {
            throw Playtest::Failure("cannot write {}", file);
        }
        state.counters = {{"frames", _times.Count()},
                          {"ms_per_frame", _times.Mean()},
                          {"median_frame_ms", _times.Median()},
                          {"worst_frame_ms", _times.Worst()},
                          {"late_frames", _times.CountAbove(FrameBudgetMs)},
                          {"cpu_ms_per_frame", (ProcessMs() - _processStart) / _times.Count()},
                          {"main_ms_per_frame", _threadTimes.Mean()},
                          {"main_worst_ms", _threadTimes.Worst()},
                          {"draw_calls", _drawCalls.Worst()}};
    }

private:
    void Draw() {
        _renderer.Draw();
        _window.Present();
        glFinish();
        const double now = WallMs();
        const double duration = now - std::exchange(_frameStart, now);
        _times.Add(duration);
        const double threadNow = ThreadMs();
        _threadTimes.Add(threadNow - std::exchange(_threadStart, threadNow));
        _pacedMs += std::max(duration, FrameBudgetMs);
        _drawCalls.Add(_renderer.DrawCalls());
    }

    Platform::Window _window{"Brackwater bench", WindowSize};
    Platform::GlContext _context{_window.Native()};
    Platform::Renderer _renderer;
    Series _times;
    Series _threadTimes;
    Series _drawCalls;
    double _threadStart = 0;
    double _frameStart = 0;
    double _processStart = 0;
    double _pacedMs = 0;
};

constexpr std::string_view Launch = "launch\nuntil visible(LobbyView.btnStart) == true";

void OpenLobby(WindowedGame& game, int level) {
    game.driver.Store("displayLevelIndex", level);
    game.driver.Store("levelIndex", level - 1);
    game.Watch();
    Play(game.driver, Launch);
    do {
        game.driver.Wait(1);
    } while (Playtest::Menus::DismissPopup(game.driver));
    game.Watch();
}

/// From before there is a window until the fight button is in sight.
void Start(benchmark::State& state) {
    for (auto _ : state) {
        const double start = WallMs();
        WindowedGame game;
        const double openingMs = WallMs() - start;
        game.Watch();
        Play(game.driver, Launch);
        game.Report(state);
        state.counters["lobby_ms"] = openingMs + game.PacedMs();
    }
}

/// From the lobby through cards, fight and debriefing.
void Level(benchmark::State& state) {
    WindowedGame game;
    OpenLobby(game, int(state.range()));
    for (auto _ : state) Play(game.driver, "autoplay 1");
    game.Report(state);
}

/// The second after the tap on its tab, for the first time since the launch.
void Collection(benchmark::State& state) {
    constexpr int LevelWithCollection = 35;
    WindowedGame game;
    OpenLobby(game, LevelWithCollection);
    for (auto _ : state) Play(game.driver, "tap NavBarView._navBarButtons[3]\nwait 1");
    game.Report(state);
    Play(game.driver, "expect count(UpgradeableCardContainer) > 0");
}

void Army(benchmark::State& state) {
    constexpr int Seconds = 4;
    ResetPeakMemory();
    WindowedGame game;
    OpenField(game.driver);
    DeployArmies(game.driver, int(state.range()));
    Rookery::The<Brackwater::UnitsSystem>().EnableAggro();
    game.Watch();
    for (auto _ : state) game.driver.Wait(Seconds);
    game.Report(state);
    state.counters["peak_mb"] = PeakMegabytes();
}

BENCHMARK(Start)->Name("Window/Start")->Unit(benchmark::kMillisecond);
BENCHMARK(Level)->Name("Window/Level")->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(Collection)->Name("Window/Collection")->Unit(benchmark::kMillisecond);
BENCHMARK(Army)->Name("Window/Army")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
