/*
 * Turns the command line into a running game and its exit status. Options are parsed first, then
 * Play builds the window, the graphics context, the settings store and the platform services, and
 * hands those services to the World as raw pointers. They are locals declared before the World, so
 * they outlive it. RunFrames then loops until a quit is requested. Whatever fails on the way is
 * thrown and becomes one line on stderr in main.
 */
#include <cstdio>
#include <random>

#include <SDL.h>
#include <CLI/CLI.hpp>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/host/StoredSettings.h"
#include "game/startup/GameTypes.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/system/SdlDevice.h"
#include "platform/system/SystemClock.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/EventPump.h"
#include "platform/window/FramePacer.h"
#include "platform/window/PixelSize.h"
#include "platform/window/Window.h"
#include "publisher/local/LocalPublisher.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace Platform;

struct Options {
    std::string saveFolder;
    std::string remoteFile = Application::RootFolder() / "assets" / "remote-config.json";
    std::optional<std::string> size;
    bool isDevMode = false;
    std::vector<std::string> assetOverlays;
    std::string scene = "Scenes/Startup";
};

// Binds every option to a field of `options`, which the parser fills in only during parse(), so
// `options` has to live at least that long.
void DescribeOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Brackwater " + Application::Version());
    app.add_option("--save-dir", options.saveFolder, "Keep the save here, not in ~/.local/share/brackwater")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& folder) {
                // CLI11 takes an empty string as approval and other text as the error. An empty
                // folder name is refused because Play reads an empty saveFolder as "not given".
                return folder.empty() ? "the folder's name is empty; leave the option out for the usual folder" : "";
            },
            ""));
    app.add_option("--remote-config", options.remoteFile,
                   "Take the remote values from here, not assets/remote-config.json")
        ->type_name("FILE");
    app.add_option("--size", options.size, "The window's size; by default it fits the desktop")->type_name("WxH");
    app.add_flag("--dev", options.isDevMode, "Switch on the developer's console and keys");
    app.add_option("--assets", options.assetOverlays, "Lay this folder over the game's assets")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--scene", options.scene, "Start with this scene in place of the game's own")->type_name("PATH");
}

fs::path DefaultSaveFolder() {
    // SDL allocates this string and wants it back through SDL_free, hence the custom deleter. The
    // path returned below is a copy.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "brackwater"), SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("There is no folder for the save ({}); use --save-dir", SDL_GetError()));
    return path.get();
}

// Needs a current GL context, since the Renderer is built here; it is also destroyed here, before
// Play lets go of the context.
void RunFrames(World& world, const Window& window) {
    Renderer renderer;
    EventPump events(window, world);
    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        const float seconds = pacer.WaitForFrame(Time::TargetFrameRate());
        events.Pump();
        world.Step(seconds);
        // A minimised window skips drawing only: events and the world's step have already run, so
        // the game goes on.
        if (window.IsMinimized()) continue;
        renderer.Draw(window.Margin());
        window.Present();
    }
    world.Quit();
}

/// Throws what keeps the game from starting.
void Play(const Options& options) {
    const auto size = options.size ? std::optional(ParsePixelSize(*options.size)) : std::nullopt;
    Publisher::LocalOptions publisherOptions;
    publisherOptions.remote = Publisher::RemoteValues::FromFile(options.remoteFile);
    // Overlays go ahead of the game's own folders, in the order given: `--assets a --assets b`
    // gives a, b, then the built-in ones.
    std::vector<fs::path> assetFolders(options.assetOverlays.begin(), options.assetOverlays.end());
    std::ranges::copy(Application::AssetFolders(), std::back_inserter(assetFolders));

    const Window window("Brackwater", size);
    const GlContext context(window.Native());

    const fs::path saveFolder = options.saveFolder.empty() ? DefaultSaveFolder() : fs::path(options.saveFolder);
    const auto [settings, saveMessage] = SqliteSettingsStore::Open(saveFolder);
    // No store means that the game cannot start, and the message says why. A store together with a
    // message is usable, and is reported further down once there is a publisher to show the
    // notice.
    if (!settings) throw std::runtime_error(saveMessage);
    publisherOptions.saveFolder = saveFolder;

    SystemClock clock;
    CurlWebClient web;
    SdlDevice device;
    World world({
        .assetFolders = assetFolders,
        .seed = std::random_device()(),
        .screenWidth = window.ScreenSize().x,
        .screenHeight = window.ScreenSize().y,
        .services = {settings.get(), &clock, &web, &device, options.isDevMode},
    });
    Publisher::LocalPublisher publisher(publisherOptions);
    if (!saveMessage.empty()) {
        Log::Warning("{}", saveMessage);
        publisher.ShowNotice("publisher_notice_damagedSave");
    }
    StoredSettings::OnCommitFailed().Add(&publisher, [&] { publisher.ShowNotice("publisher_notice_cannotSave"); });

    // Has to precede the scene's loading, so that the game's types are known by then.
    Brackwater::RegisterGameTypes();
    if (!Scenes::Load(options.scene)) throw std::runtime_error("The first scene cannot be loaded");
    RunFrames(world, window);
}

// Status 2 stands for a bad command line, 1 for any other failure.
int Fail(int status, std::string_view message) {
    fmt::print(stderr, "brackwater: {}\n", message);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Brackwater: drag cards onto the field, and watch your little soldiers fight.", "brackwater");
    try {
        Options options;
        DescribeOptions(app, options);
        app.parse(argc, argv);
        Play(options);
        // CLI11 throws for --help and --version too. Success derives from ParseError, and that
        // from std::exception, so the handlers must stay in this order, or asking for help would
        // end as an error.
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(2, fmt::format("{} (see --help)", error.what()));
    } catch (const std::exception& error) {
        return Fail(1, error.what());
    }
}
