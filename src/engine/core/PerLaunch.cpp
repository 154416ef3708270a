#include "engine/core/PerLaunch.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void AtEndOfLaunch(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void EndLaunch() {
    // A destructor may bring back state that has already gone, which then joins the list again.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace Engine::Detail
