#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/host/TemporaryFolder.h"
#include "game/startup/GameTypes.h"

using namespace Engine;

/// Loads the input as the file Fuzzed.json among the game's assets, so that it can name them, and itself.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const TemporaryFolder folder;
    std::ofstream(folder.Path() / "Fuzzed.json", std::ios::binary) << std::string_view(data, size);

    const World world({.assetFolders = {folder.Path(), Application::RootFolder() / "assets"}});
    Brackwater::RegisterGameTypes();
    Resources::LoadAny("Fuzzed");
    return 0;
}
