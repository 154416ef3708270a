/*
 * Turns the command line into a list of shots, draws each into a cell of one PNG and reports
 * through the exit code whether anything went wrong. Folders among the paths are expanded, then
 * paths, clips, yaws and times are multiplied into shots. Each shot is staged in a world of its
 * own, while one graphics context and one renderer serve the whole sheet.
 */
#include <CLI/CLI.hpp>
#include <chrono>

#include "Shot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "game/startup/GameTypes.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"

namespace {

using Platform::Image;
using Preview::Shot;

constexpr int CellGap = 2;
constexpr int LargestSide = 4096;
constexpr Image::Pixel SheetColor(0x1D, 0x23, 0x40, 0xFF);

struct Options {
    std::vector<std::string> paths;
    std::filesystem::path output = "preview.png";
    std::vector<std::filesystem::path> assets;
    std::array<int, 2> size{300, 300};
    int columns = 0;
    int measuredFrames = 0;
    // Must stay above the lists, whose defaults are read from it. Its path, clip, yaw and time are
    // replaced in every shot made from it.
    Shot shot;
    std::vector<float> times{shot.time};
    std::vector<float> yaws{shot.yaw};
    // One empty name rather than an empty list, which would leave no shots at all.
    std::vector<std::string> clips{""};
};

void Declare(CLI::App& app, Options& options) {
    const auto list = [&](const char* name, auto& values, const char* help) {
        // One argument per flag, split at commas; otherwise "--yaw 0,90 Units/Bodies" would take
        // the path for another yaw.
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    app.add_option("path", options.paths, "Models, templates, scenes or folders of them, such as Units/Bodies")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG file to write");
    app.add_option("--size", options.size, "Of each cell, as WxH")->delimiter('x')->check(CLI::Range(1, LargestSide));
    app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::PositiveNumber);
    list("--assets", options.assets, "Folders to lay over assets/");
    list("--time", options.times, "Seconds to run first; a cell for each of a list, such as 0.1,0.4");
    list("--yaw", options.yaws, "Degrees round the subject: 0 is its front, 180 its back; a cell for each");
    list("--clip", options.clips, "Animation clips to play; a cell for each");
    app.add_option("--pitch", options.shot.pitch, "Degrees down; the battle camera has about 50");
    app.add_option("--span", options.shot.span, "World units across a cell, instead of a fit to the subject");
    app.add_option("--material", options.shot.material, "Such as Materials/Enemy");
    app.add_option("--copies", options.shot.copies, "Shows a square of that many")->check(CLI::PositiveNumber);
    app.add_option("--speed", options.shot.speed, "Flies the subject along z, to show its trail");
    app.add_flag("--picture", options.shot.isPicture, "Shows the subject as a card would, turned by the yaw");
    app.add_option("--measure", options.measuredFrames, "Draws that many frames; prints their time and draw calls");
}

Engine::Host HostOf(const Options& options) {
    Engine::Host host{.assetFolders = options.assets, .screenWidth = options.size[0], .screenHeight = options.size[1]};
    const std::filesystem::path source = Engine::Application::RootFolder();
    // The folders from the command line stay ahead of the tool's own two.
    host.assetFolders.insert(host.assetFolders.end(), {source / "assets", source / "tools/preview/assets"});
    return host;
}

std::vector<std::string> ExpandFolders(const Options& options) {
    const Engine::World world(HostOf(options));
    std::vector<std::string> paths;
    for (const std::string& path : options.paths) {
        std::vector<std::string> files = Engine::Resources::List(path);
        // A path that lists nothing stands for itself, and so does one with a .json file of its
        // own, even if a folder shares its name. Every path thus gives at least one shot.
        if (files.empty() || Engine::Resources::FindFile(path + ".json")) files = {path};
        paths.insert(paths.end(), files.begin(), files.end());
    }
    return paths;
}

std::vector<Shot> ListShots(const Options& options) {
    std::vector<Shot> shots;
    const std::vector<std::string> paths = ExpandFolders(options);
    for (const std::string& path : paths) {
        for (const std::string& clip : options.clips) {
            for (float yaw : options.yaws) {
                // Time varies fastest: two yaws and three times give three cells of the first yaw,
                // then three of the second, so "--columns 3" puts each yaw in a row.
                for (float time : options.times) {
                    Shot& shot = shots.emplace_back(options.shot);
                    std::tie(shot.path, shot.clip, shot.yaw, shot.time) = std::tie(path, clip, yaw, time);
                    // Without a slash, rfind gives npos, which plus one wraps to 0 and keeps the
                    // whole path.
                    shot.caption =
                        paths.size() > 1 ? fmt::format("{} {}", path.substr(path.rfind('/') + 1), clip) : clip;
                }
            }
        }
    }
    return shots;
}

// Needs at least one frame, as the best time is the first of the sorted list. For an even number
// the median is the upper of the middle two: the third of four.
void Measure(Platform::Renderer& renderer, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Capture();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("{} draw calls; {:.1f} ms at best, {:.1f} ms in the median\n", renderer.DrawCalls(), times.front(),
               times[times.size() / 2]);
}

Image DrawSheet(const Options& options) {
    const std::vector<Shot> shots = ListShots(options);
    const int count = int(shots.size());
    // Never more columns than shots. By default 4 shots make one row, 30 make rows of 6, and 100
    // make rows of 10.
    const int columns = std::min(count, options.columns > 0 ? options.columns : std::max(6, int(std::sqrt(count))));
    const glm::ivec2 pitch = glm::ivec2(options.size[0], options.size[1]) + CellGap;
    // The rows are rounded up and the gap after the last cell is cut off: 7 shots of 300x300 take
    // 6 columns and 2 rows, 1810 by 602 pixels.
    Image sheet(pitch * glm::ivec2(columns, (count + columns - 1) / columns) - CellGap, SheetColor);

    const Platform::GlContext context;
    Platform::Renderer renderer;
    for (int i = 0; i < count; ++i) {
        Engine::World world(HostOf(options));
        Preview::Stage(shots[i], world);
        sheet.Draw(renderer.Capture(), pitch * glm::ivec2(i % columns, i / columns));
        // Runs after the cell is drawn, so the shot's first capture is not in the times.
        if (options.measuredFrames > 0) Measure(renderer, options.measuredFrames);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Draws models, templates and scenes to a picture, several as a contact sheet.");
    Options options;
    Declare(app, options);
    CLI11_PARSE(app, argc, argv);

    Brackwater::RegisterGameTypes();
    // Has to exist before the drawing: a shot that logs an error still leaves its cell in the
    // picture, but makes the command fail.
    const Engine::LogRecorder log;
    if (!DrawSheet(options).SavePng(options.output)) Engine::Log::Error("Cannot write {}", options.output.string());
    return log.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
    return EXIT_FAILURE;
}
