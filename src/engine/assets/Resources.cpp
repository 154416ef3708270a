/*
 * Turns paths below the resource folders into loaded assets, bytes or lists of names. `SetFolders`
 * keeps the folders for the launch, and until it has run no file is found here. Searches take them
 * in order, so a file in an earlier folder hides one of the same path in a later one.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/PerLaunch.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Folders : Referable {
    std::vector<fs::path> paths;
};

// Judges the path by its parts alone, without touching the disk: "a/../b" is refused, though it
// would end up inside, while "a..b" passes.
bool StaysInside(const fs::path& file) {
    return file.is_relative() && std::ranges::find(file, fs::path("..")) == file.end();
}

/// It belongs to the launch, not to the asker, so that it goes on while the asker is switched off.
Routine LoadLater(Ref<const Referable> asker, std::string path, std::function<void(Object*)> callback) {
    co_await NextFrame();
    // The asker is tested only after the wait, since it may go meanwhile. The load then runs whole
    // within this frame.
    if (asker && callback) callback(Load<Object>(path));
}

}  // namespace

Referable* Load(std::string_view path, const TypeInfo& type) {
    Referable* loaded = LoadAny(path);
    return loaded ? AssetLibrary::ViewAs(*loaded, type) : nullptr;
}

Referable* LoadAny(std::string_view path) {
    return PerLaunch<AssetLibrary>().Get(path);
}

void LoadAsync(const Referable* owner, std::string path, std::function<void(Object*)> callback) {
    Routines::Start(&PerLaunch<Folders>(), LoadLater(owner, std::move(path), std::move(callback)));
}

std::optional<fs::path> FindFile(std::string_view file) {
    if (!StaysInside(file)) return std::nullopt;
    for (const fs::path& folder : PerLaunch<Folders>().paths) {
        std::error_code error;
        // With an error code, a folder that is missing or unreadable counts as no match and does
        // not throw.
        if (fs::is_regular_file(folder / file, error)) return folder / file;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view file) {
    const auto path = FindFile(file);
    if (!path) return std::nullopt;

    std::ifstream stream(*path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    if (!StaysInside(folder)) return {};

    // The set sorts the names and merges a path found in several folders.
    std::set<std::string> names;
    for (const fs::path& root : PerLaunch<Folders>().paths) {
        std::error_code error;
        // An error turns the iterator into the end, so a root without this folder adds nothing.
        for (fs::recursive_directory_iterator entry(root / folder, error), end; entry != end; entry.increment(error)) {
            const std::string name = entry->path().lexically_relative(root).generic_string();
            if (name.ends_with(ending)) names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

void SetFolders(std::vector<fs::path> folders) {
    PerLaunch<Folders>().paths = std::move(folders);
}

}  // namespace Engine::Resources
