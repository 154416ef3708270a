#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

/// The resource folders. A template or an asset is named by its path below them without ".json", such as
/// "UI/LobbyView/LobbyView". docs/architecture.md gives the form of the files.
namespace Engine::Resources {

/// The template (as `Object`, or as a component on its root) or the asset at that path, loaded on first use.
///
/// Null, with nothing logged, when there is no such file or it holds another type. What is wrong inside a file is
/// logged as an error that names the file and the field.
Referable* Load(std::string_view path, const TypeInfo& type);

template <class T = Object>
T* Load(std::string_view path) {
    static_assert(Described<T>);
    return Detail::knownType<T> ? static_cast<T*>(Load(path, *Detail::knownType<T>)) : nullptr;
}

/// Whatever the file holds: the root of a template, or an asset.
Referable* LoadAny(std::string_view path);

/// Loads a template and hands it, or null, to the callback on a later frame; not if the owner has gone by then.
void LoadAsync(const Referable* owner, std::string path, std::function<void(Object*)> callback);

// Files of any kind, by their path with its ending. A path cannot leave the resource folders.

std::optional<std::filesystem::path> FindFile(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);

/// The files below a folder that have that ending, sorted, as paths without the ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");

/// For the `World`.
void SetFolders(std::vector<std::filesystem::path> folders);

}  // namespace Engine::Resources
