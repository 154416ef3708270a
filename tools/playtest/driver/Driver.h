#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/host/Clock.h"
#include "engine/host/SettingsStore.h"
#include "publisher/local/Behaviour.h"
#include "publisher/local/RemoteValues.h"

namespace Publisher {
class LocalPublisher;
}

namespace Playtest {

/// Runs the real game without a window, at 1/60 s a frame, and plays it by touches. The save, the clock and the
/// settings below last from one launch to the next. What cannot be done throws a `Failure`.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DefaultPatienceSeconds = 30;

    // Read at each launch.

    /// Its folders lie over the game's assets. Without a store of its own the save is kept in memory.
    Engine::Host host;
    /// Empty for none: the engine and the publisher alone, with the game's types.
    std::string scene = "Scenes/Startup";
    Publisher::RemoteValues remote;
    std::filesystem::path analyticsFolder;

    Engine::ManualClock clock;

    /// Called at the end of every frame, for one who would draw it.
    std::function<void()> afterFrame;

    Driver();
    ~Driver();

    /// Lays tests/fixtures/`name` over the assets.
    void UseFixture(std::string_view name);

    /// Changes the save, while the game is not running.
    void Store(const std::string& key, Engine::SettingValue value);
    /// What has been committed under the key.
    std::optional<Engine::SettingValue> Stored(std::string_view key);

    // How ads and purchases end. At first videos pay and the store approves.
    void SetVideosAvailable(bool areAvailable);
    void SetAdOutcome(Publisher::AdOutcome outcome);
    void SetStoreOutcome(Publisher::StoreOutcome outcome);

    /// Loads the scene and runs the first frame.
    void Launch();
    void Quit();
    /// Drops the game between two frames, with no callbacks.
    void Kill();
    bool IsRunning() const { return _world != nullptr; }
    void RequireRunning() const;
    /// Of the running game, for one who would hand it a window's events.
    Engine::World& GetWorld() const;

    void Step(int frames = 1);
    /// While the game is not running, only the clock moves.
    void Wait(double seconds);
    /// Runs frames until the condition holds. False if it still does not after that long.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = DefaultPatienceSeconds);

    // Input. Each runs the frames in which the game sees it. Pixels count from the bottom left.

    /// The middle of a path's object, or a pixel "X,Y" from the top left. It must be visible.
    Engine::Vec2 Locate(std::string_view target) const;
    void Tap(std::string_view target) { Tap(Locate(target)); }
    void Tap(Engine::Vec2 pixel);
    void Press(Engine::Vec2 pixel);
    /// In a straight line over that long, or in one frame.
    void Move(Engine::Vec2 pixel, double seconds = 0);
    void Release();
    void PressKey(std::string name);
    void SetFocus(bool hasFocus);

    /// The answer, as text, to a path, "count(PATH)", "visible(TARGET)", "stored.KEY", "log", "publisher",
    /// "objects" or "memory". Nothing for what is absent.
    std::optional<std::string> Query(std::string_view query);

    /// Errors that contain the text are not unexpected.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    /// Those logged since the last call.
    std::vector<std::string> TakeUnexpectedErrors();

private:
    Engine::SettingsStore& Save();
    void ApplyBehaviour();
    std::string LogSinceLaunch() const;
    /// The heap in use, less the log and the calls that the driver keeps.
    size_t GameKilobytes() const;

    Engine::SettingsStore _memorySave;
    Publisher::Behaviour _behaviour{.ads = Publisher::AdOutcome::Pays, .store = Publisher::StoreOutcome::Approves};
    Engine::LogRecorder _log;
    size_t _logAtLaunch = 0;
    size_t _logChecked = 0;
    std::vector<std::string> _allowedErrors;
    std::string _publisherCalls;
    std::optional<Engine::Vec2> _finger;

    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Publisher::LocalPublisher> _publisher;
};

}  // namespace Playtest
