/*
 * Hosts the game inside this process and moves it on one fixed frame at a time. Launch builds the
 * world and then the publisher, and Kill takes them down again, while the save, the clock, the log
 * and the chosen behaviour stay with the driver. Input is queued first and then a frame is
 * stepped, so that the game sees it before the call returns. Queries are answered from the
 * driver's own records or by following a path through the live objects.
 */
#include "playtest/driver/Driver.h"

#include <malloc.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Census.h"
#include "engine/core/Input.h"
#include "engine/host/Application.h"
#include "game/startup/GameTypes.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Paths.h"
#include "playtest/driver/Targets.h"
#include "publisher/local/LocalPublisher.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int FingerId = 0;

// Rounds to the nearest frame: 0.5 s gives 30, and 0.001 s gives 0.
int FramesIn(double seconds) {
    return RoundToInt(float(seconds * Driver::FramesPerSecond));
}

/// What stands between `opening` and `closing`, if the text is just that.
std::optional<std::string_view> Between(std::string_view opening, std::string_view text, std::string_view closing) {
    if (!text.starts_with(opening) || !text.ends_with(closing)) return std::nullopt;
    // "count(Unit)" has 11 characters, less 6 and 1 leaves the 4 of "Unit". The result is a view
    // into the text and must not outlive it.
    return text.substr(opening.size(), text.size() - opening.size() - closing.size());
}

}  // namespace

// Both are defined here because the header only declares LocalPublisher, and destroying a
// unique_ptr to it needs the whole type.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::UseFixture(std::string_view name) {
    const std::filesystem::path folder = Application::RootFolder() / "tests" / "fixtures" / name;
    if (!std::filesystem::is_directory(folder)) throw Failure("there is no fixture {}", folder.string());
    host.assetFolders.push_back(folder);
}

SettingsStore& Driver::Save() {
    return host.services.settings ? *host.services.settings : _memorySave;
}

void Driver::Store(const std::string& key, SettingValue value) {
    if (IsRunning()) throw Failure("the save cannot be changed while the game is running");
    if (const auto failure = Save().Commit({{key, std::move(value)}})) throw Failure("cannot store it: {}", *failure);
}

std::optional<SettingValue> Driver::Stored(std::string_view key) {
    const auto found = Save().Values().find(key);
    return found == Save().Values().end() ? std::nullopt : std::optional(found->second);
}

void Driver::SetVideosAvailable(bool areAvailable) {
    _behaviour.hasVideos = areAvailable;
    ApplyBehaviour();
}

void Driver::SetAdOutcome(Publisher::AdOutcome outcome) {
    _behaviour.ads = outcome;
    ApplyBehaviour();
}

void Driver::SetStoreOutcome(Publisher::StoreOutcome outcome) {
    _behaviour.store = outcome;
    ApplyBehaviour();
}

void Driver::ApplyBehaviour() {
    // Before a launch the choice just waits in _behaviour, which Launch hands to the new
    // publisher.
    if (!IsRunning()) return;
    _publisher->SetBehaviour(_behaviour);
    Step();
}

void Driver::Launch() {
    if (IsRunning()) throw Failure("the game is already running");
    // The log runs on across launches, so this marks where the messages of this one begin.
    _logAtLaunch = _log.Messages().size();
    _publisherCalls.clear();

    // A copy, so that the game's folders are not appended to the public host again at each launch.
    // The host's own folders stay in front of them.
    Host launch = host;
    std::ranges::copy(Application::AssetFolders(), std::back_inserter(launch.assetFolders));
    // The world gets pointers to the driver's save and clock, which is how both carry over to the
    // next launch.
    launch.services.settings = &Save();
    launch.services.clock = &clock;
    _world = std::make_unique<World>(launch);
    _publisher = std::make_unique<Publisher::LocalPublisher>(Publisher::LocalOptions{
        .remote = remote,
        .behaviour = _behaviour,
        .saveFolder = analyticsFolder,
        .onCall = [this](const std::string& line) { _publisherCalls.append(line).append("\n"); },
    });
    Brackwater::RegisterGameTypes();
    if (!scene.empty() && !Scenes::Load(scene)) throw Failure("the scene {} cannot be loaded", scene);
    Step();
}

void Driver::Quit() {
    RequireRunning();
    // Unlike a bare Kill, this tells the world first, while the publisher still exists.
    _world->Quit();
    Kill();
}

void Driver::Kill() {
    RequireRunning();
    // Taken down in the reverse order of Launch. The finger is lifted as well, or the first Press
    // after the next launch would throw.
    _publisher.reset();
    _world.reset();
    _finger.reset();
}

void Driver::RequireRunning() const {
    if (!IsRunning()) throw Failure("the game is not running");
}

World& Driver::GetWorld() const {
    RequireRunning();
    return *_world;
}

void Driver::Step(int frames) {
    RequireRunning();
    // Asks again before each frame, since the game can end in the middle of a longer run.
    for (; frames > 0 && IsRunning(); --frames) {
        _world->Step(1.0f / FramesPerSecond);
        if (afterFrame) afterFrame();
        // After this the world is gone, so a caller that loops over Step has to check IsRunning
        // itself, as Move does.
        if (Application::IsQuitRequested()) Quit();
    }
}

void Driver::Wait(double seconds) {
    if (IsRunning()) {
        Step(FramesIn(seconds));
    } else {
        clock.Advance(TimeSpan::FromSeconds(seconds));
    }
}

bool Driver::Until(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and again after the last: one second means at
    // most 60 frames and 61 checks.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || !IsRunning()) return false;
        Step();
    }
    return true;
}

Vec2 Driver::Locate(std::string_view target) const {
    RequireRunning();
    if (const auto pixel = VisibleCenterOf(target)) return *pixel;
    throw Failure("`{}` is not visible", target);
}

void Driver::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Press(Vec2 pixel) {
    RequireRunning();
    if (_finger) throw Failure("the finger is already down");
    _finger = pixel;
    Input::QueueTouch(FingerId, TouchPhase::Began, pixel);
    Step();
}

void Driver::Move(Vec2 pixel, double seconds) {
    if (!_finger) throw Failure("the finger is not down");
    // Stores the new position and yields the old one, where the line starts.
    const Vec2 from = *std::exchange(_finger, pixel);
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames && IsRunning(); ++frame) {
        // Over 0.1 s there are 6 frames: the third is halfway, and the sixth lands exactly on the
        // pixel.
        Input::QueueTouch(FingerId, TouchPhase::Moved, Lerp(from, pixel, float(frame) / float(frames)));
        Step();
    }
}

void Driver::Release() {
    if (!_finger) throw Failure("the finger is not down");
    // Ends the touch where it last was and clears the finger before the frame runs.
    Input::QueueTouch(FingerId, TouchPhase::Ended, *std::exchange(_finger, std::nullopt));
    Step();
}

void Driver::PressKey(std::string name) {
    RequireRunning();
    Input::QueueKey(std::move(name));
    Step();
}

void Driver::SetFocus(bool hasFocus) {
    RequireRunning();
    _world->SetFocus(hasFocus);
    Step();
}

std::optional<std::string> Driver::Query(std::string_view query) {
    // These first three come from what the driver keeps, so they can be asked when no game is
    // running.
    if (query == "log") return LogSinceLaunch();
    if (query == "publisher") return _publisherCalls;
    if (const auto key = Between("stored.", query, "")) {
        const auto value = Stored(*key);
        if (!value) return std::nullopt;
        return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
    }

    RequireRunning();
    if (query == "objects") return fmt::to_string(LiveReferableCount());
    if (query == "memory") return fmt::to_string(GameKilobytes());
    if (const auto path = Between("count(", query, ")")) return fmt::to_string(Count(*path));
    if (const auto target = Between("visible(", query, ")")) return VisibleCenterOf(*target) ? "true" : "false";

    const Value value = Resolve(query);
    // Absent means no value at all, a reference to nothing, or an empty optional. Each gives
    // nothing rather than a text.
    const bool isAbsent = !value || (value.Kind() == ValueKind::Ref && !value.Target()) ||
                          (value.Kind() == ValueKind::Optional && value.Size() == 0);
    return isAbsent ? std::nullopt : std::optional(value.ToText());
}

size_t Driver::GameKilobytes() const {
    // Capacities rather than sizes, because the heap holds the spare room too.
    size_t recorded = _publisherCalls.capacity() + _log.Messages().capacity() * sizeof(LogMessage);
    for (const LogMessage& message : _log.Messages()) recorded += message.text.capacity();
    const struct mallinfo2 heap = mallinfo2();
    // The two figures are blocks in use and blocks mapped on their own. Taking the larger first
    // keeps the unsigned subtraction from wrapping: 1000 in use against 1500 recorded gives 0.
    return (std::max(heap.uordblks + heap.hblkhd, recorded) - recorded) / 1024;
}

std::string Driver::LogSinceLaunch() const {
    std::string text;
    for (const LogMessage& message : std::span(_log.Messages()).subspan(_logAtLaunch)) {
        text.append(message.text).append("\n");
    }
    return text;
}

std::vector<std::string> Driver::TakeUnexpectedErrors() {
    std::vector<std::string> errors;
    // The position is kept between calls, so each message is judged once, by the errors allowed at
    // that time.
    for (; _logChecked < _log.Messages().size(); ++_logChecked) {
        const LogMessage& message = _log.Messages()[_logChecked];
        const auto allows = [&](const std::string& text) { return message.text.find(text) != text.npos; };
        if (message.type == LogType::Error && std::ranges::none_of(_allowedErrors, allows)) {
            errors.push_back(message.text);
        }
    }
    return errors;
}

}  // namespace Playtest
