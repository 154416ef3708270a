#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

/// docs/performance.md says what the figures mean.
int main(int argc, char** argv) try {
    // Without a display the windows are opened off the screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    Engine::Log::SetEchoLevel(Engine::LogType::Error);

    // A battle is fought once. Saying so to each benchmark instead would put "/iterations:1" in its name.
    char once[] = "--benchmark_min_time=0";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(once);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
