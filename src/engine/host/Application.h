#pragma once

#include <filesystem>
#include <string>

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

/// The nearest folder that holds "assets", from the executable's upwards. Throws std::runtime_error if none does.
std::filesystem::path RootFolder();

}  // namespace Engine::Application
