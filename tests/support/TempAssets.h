#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A temporary resource folder that a test writes its own few files into.
class TempAssets {
public:
    TempAssets() {
        std::string pattern = std::filesystem::temp_directory_path() / "brackwater-assets-XXXXXX";
        _folder = mkdtemp(pattern.data());
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;
    ~TempAssets() { std::filesystem::remove_all(_folder); }

    const std::filesystem::path& Folder() const { return _folder; }

    /// Writes the template or asset of that resource path.
    void Write(const std::string& path, std::string_view json) const { WriteFile(path + ".json", json); }

    void WriteFile(const std::string& path, std::string_view content) const {
        const std::filesystem::path file = _folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

private:
    std::filesystem::path _folder;
};
