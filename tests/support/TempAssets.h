#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/host/TemporaryFolder.h"

/// A temporary resource folder that a test writes its own few files into.
class TempAssets {
public:
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// Writes the template or asset of that resource path.
    void Write(const std::string& path, std::string_view json) const { WriteFile(path + ".json", json); }

    void WriteFile(const std::string& path, std::string_view content) const {
        const std::filesystem::path file = Folder() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

private:
    Engine::TemporaryFolder _folder;
};
