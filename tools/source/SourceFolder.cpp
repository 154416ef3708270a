#include "engine/host/Application.h"

namespace {

// Before main, so that the tests, which have none of their own, know it too.
const bool isSourceFolderSet = [] {
    Engine::Application::SetSourceFolder(BRACKWATER_SOURCE_FOLDER);
    return true;
}();

}  // namespace
