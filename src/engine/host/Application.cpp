/*
 * Answers questions about the running program from three sources: the services installed for this
 * launch, a quit request kept per launch, and folders found on disk by walking up from the
 * executable. The source folder is a function-local static, so it outlives a launch while the quit
 * request does not.
 */
#include "engine/host/Application.h"

#include <optional>
#include "engine/core/PerLaunch.h"
#include "engine/host/Device.h"
#include "engine/host/HostServices.h"

namespace Engine::Application {
namespace {

struct State {
    bool isQuitRequested = false;
};

/// Set before the first launch and kept through all of them, like the program's arguments.
std::filesystem::path& SourceFolder() {
    static std::filesystem::path folder;
    return folder;
}

// The first pass drops the file name, so the program's own folder is tried first: for /a/b/game
// the candidates are /a/b, /a and /. If the link cannot be read, the path is empty, the loop never
// runs and nothing is found.
std::optional<std::filesystem::path> FindFolderAboveProgram(std::string_view name) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / name, error)) return folder / name;
    }
    return std::nullopt;
}

}  // namespace

std::string Version() {
    return BRACKWATER_VERSION;
}

bool IsDevMode() {
    return HostServices::Current().isDevMode;
}

std::string SystemLanguage() {
    return HostServices::Current().device->SystemLanguage();
}

void Quit() {
    PerLaunch<State>().isQuitRequested = true;
}

bool IsQuitRequested() {
    return PerLaunch<State>().isQuitRequested;
}

void SetSourceFolder(std::filesystem::path folder) {
    SourceFolder() = std::move(folder);
}

std::filesystem::path RootFolder() {
    std::error_code error;
    const std::filesystem::path& source = SourceFolder();
    // With the error code, a folder that is missing or cannot be examined counts as absent instead
    // of throwing.
    if (!source.empty() && std::filesystem::is_directory(source / "assets", error)) return source;
    if (const auto assets = FindFolderAboveProgram("assets")) return assets->parent_path();
    throw std::runtime_error("There is no folder \"assets\" beside the program or above it");
}

std::vector<std::filesystem::path> AssetFolders() {
    std::vector folders{RootFolder() / "assets"};
    // Looked for from the executable even when a source folder is set. It comes last, so as
    // `Host::assetFolders` it lies under "assets".
    if (const auto generated = FindFolderAboveProgram("generated")) folders.push_back(*generated);
    return folders;
}

}  // namespace Engine::Application
