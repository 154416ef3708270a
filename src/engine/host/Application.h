#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The running program.
namespace Engine::Application {

std::string Version();

/// Started with --dev: the developer's console and keys are wanted.
bool IsDevMode();

/// The English name of the user's language: "English", "German", "ChineseSimplified". "Unknown" for a rare one.
std::string SystemLanguage();

/// Asks the host to end the game after this frame.
void Quit();
bool IsQuitRequested();

/// For a test or a tool, which is built with the source tree: that tree, which `RootFolder` then gives wherever the
/// build folder lies. The game never sets it, so a player's copy looks only beside itself and above.
void SetSourceFolder(std::filesystem::path folder);

/// The source folder, while it holds "assets"; or else the nearest folder that does, from the executable's upwards.
/// Throws std::runtime_error if none does.
std::filesystem::path RootFolder();

/// The game's own resource folders: "assets", and the nearest "generated", where the build puts what it makes.
std::vector<std::filesystem::path> AssetFolders();

}  // namespace Engine::Application
