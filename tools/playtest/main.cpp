/*
 * Runs a playtest script against the game and turns the outcome into the exit code. The command
 * line is parsed once to find the script, then again with the script's own options in front. Run
 * then opens the settings store, wires it and the web client into a driver, and hands the script a
 * stage for printing and screenshots. Script output goes to standard output and the program's own
 * messages to standard error.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/host/TemporaryFolder.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/PixelSize.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/script/Script.h"

namespace {

namespace fs = std::filesystem;
using namespace Playtest;

// The exit code when a Failure ends the script. Any other std::exception, whether from parsing,
// setup or the run itself, ends in CannotStart.
constexpr int LineFailed = 1;
constexpr int CannotStart = 2;

struct Options {
    std::string script;
    uint64_t seed = 1;
    std::string saveFolder;
    std::string remoteFile;
    std::string failureShot;
    std::vector<std::string> assetOverlays;
    std::vector<std::string> fixtures;
    std::string size = "828x1792";
    std::string scene = "Scenes/Startup";
    bool isDevMode = false;
    bool isVerbose = false;
};

void DescribeOptions(CLI::App& app, Options& options) {
    // Must come before the options are added, since they copy these defaults when they are made.
    // CLI11 would otherwise refuse an option given twice, as happens when the script and the
    // command line both set it.
    app.option_defaults()->take_last();
    // A second script name is an error; under take_last it would silently replace the first.
    app.add_option("SCRIPT", options.script, "The script, or - for standard input")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    app.add_option("--seed", options.seed, "Of the random numbers")->capture_default_str();
    app.add_option("--save-dir", options.saveFolder, "Keep the save here, not in a fresh temporary folder");
    app.add_option("--remote-config", options.remoteFile, "A JSON file of remote values");
    // One folder for each --assets; without that limit, "--assets mods run.txt" would take the
    // script's name as a second folder. take_all undoes take_last here, so repeated overlays add
    // up.
    app.add_option("--assets", options.assetOverlays, "Lay this folder over the game's assets")
        ->allow_extra_args(false)
        ->take_all()
        ->check(CLI::ExistingDirectory);
    app.add_option("--fixture", options.fixtures, "The same, for a folder of tests/fixtures")
        ->allow_extra_args(false)
        ->take_all();
    app.add_option("--size", options.size, "Of the screen")->capture_default_str();
    app.add_option("--scene", options.scene, "The scene that a launch starts with")->capture_default_str();
    app.add_option("--failure-shot", options.failureShot, "Take this screenshot if a line fails");
    app.add_flag("--dev", options.isDevMode, "Switch on the developer's console and keys");
    app.add_flag("--verbose", options.isVerbose, "Show the whole log, not only warnings and errors");
}

/// CLI11 wants the arguments last first.
void Parse(CLI::App& app, const std::vector<std::string>& arguments) {
    app.parse(std::vector(arguments.rbegin(), arguments.rend()));
}

Script ReadScript(const std::string& name) {
    std::ifstream file(name);
    // A directory can open as a stream on some systems and then read as empty, hence the separate
    // test. For "-" the state of the file stream does not matter, since std::cin is read instead.
    if (name != "-" && (!file || fs::is_directory(name))) throw ScriptError(fmt::format("cannot read {}", name));
    return Script(std::string(std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {}));
}

/// Starts GL at the first screenshot, so that a script without one needs none.
class Photographer {
public:
    void Shoot(const fs::path& file) {
        if (!_context) _context.emplace();
        if (!_renderer) _renderer.emplace();
        // A bare name such as shot.png has no parent, so there is no folder to make.
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        if (!_renderer->Screenshot(file)) throw Failure("cannot write {}", file.string());
    }

private:
    // Declared before the renderer, so that it is made first and destroyed last.
    std::optional<Platform::GlContext> _context;
    std::optional<Platform::Renderer> _renderer;
};

void Report(std::string_view message) {
    fmt::print(stderr, "playtest: {}\n", message);
}

void Configure(Driver& driver, const Options& options) {
    const glm::ivec2 size = Platform::ParsePixelSize(options.size);
    driver.host.screenWidth = size.x;
    driver.host.screenHeight = size.y;
    driver.host.seed = options.seed;
    driver.host.services.isDevMode = options.isDevMode;
    driver.host.assetFolders.assign(options.assetOverlays.begin(), options.assetOverlays.end());
    for (const std::string& fixture : options.fixtures) driver.UseFixture(fixture);
    driver.scene = options.scene;
    if (!options.remoteFile.empty()) driver.remote = Publisher::RemoteValues::FromFile(options.remoteFile);
    if (options.isVerbose) Engine::Log::SetEchoLevel(Engine::LogType::Info);
}

// The order of the locals matters: the driver holds bare pointers to the settings and the web
// client, so it is declared after them and destroyed before them.
int Run(const Script& script, const Options& options) {
    std::optional<Engine::TemporaryFolder> temporary;
    // The folder is emplaced in the outer optional, not in a local of this expression, so it lasts
    // until Run returns.
    const fs::path saveFolder = options.saveFolder.empty() ? temporary.emplace().Path() : fs::path(options.saveFolder);
    const auto [settings, saveMessage] = Platform::SqliteSettingsStore::Open(saveFolder);
    // A message may come along with a usable store; only a missing store stops the run.
    if (!saveMessage.empty()) Report(saveMessage);
    if (!settings) return CannotStart;

    Platform::CurlWebClient web;
    Photographer photographer;
    Driver driver;
    driver.host.services.settings = settings.get();
    driver.host.services.web = &web;
    driver.analyticsFolder = saveFolder;
    Configure(driver, options);

    Stage stage{
        .driver = driver,
        .print = [](const std::string& text) { std::cout << text << std::endl; },
        .screenshot = [&](const std::string& file) { photographer.Shoot(file); },
    };
    try {
        script.Run(stage);
        return 0;
    } catch (const Failure& failure) {
        Report(failure.what());
        // The failure is reported first, because Shoot can throw as well and the message would be
        // lost. The picture must be taken here, while the driver still exists, and only if a game
        // is running.
        if (!options.failureShot.empty() && driver.IsRunning()) photographer.Shoot(options.failureShot);
        return LineFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the game from a script, without a window. docs/playtest.md lists the commands.", "playtest");
    try {
        Options options;
        DescribeOptions(app, options);
        std::vector<std::string> arguments(argv + 1, argv + argc);
        Parse(app, arguments);
        const Script script = ReadScript(options.script);

        // The script's own options go first, so that the command line overrides them.
        arguments.insert(arguments.begin(), script.Options().begin(), script.Options().end());
        // With --seed 5 in the script and --seed 7 on the command line, the list now holds both in
        // that order and the seed is 7. CLI11 drops the results of the first parse, so overlays
        // are not doubled.
        Parse(app, arguments);
        return Run(script, options);
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing. Success is itself a std::exception, so it has to be
        // caught before the general case, which would return CannotStart.
        return app.exit(help);
    } catch (const std::exception& error) {
        Report(error.what());
        return CannotStart;
    }
}
