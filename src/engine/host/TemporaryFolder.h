#pragma once

#include <filesystem>

namespace Engine {

/// A new, empty folder that is removed with all it holds when this object goes. For tools and tests.
class TemporaryFolder {
public:
    /// Throws `std::filesystem::filesystem_error` when the folder cannot be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Engine
