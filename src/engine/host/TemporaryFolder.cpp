/*
 * Ties a uniquely named folder below the system's temporary folder to the lifetime of an object.
 */
#include "engine/host/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "brackwater-XXXXXX";
    // `mkdtemp` replaces the X's in place, so the final name is known only after this call.
    if (!mkdtemp(name.data())) {
        throw fs::filesystem_error("Cannot make a temporary folder", name, {errno, std::generic_category()});
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Engine
