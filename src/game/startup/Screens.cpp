#include "game/startup/Screens.h"

#include "game/scenarios/Menu.h"

namespace Brackwater {

// The order matters: while it is being built, a controller can look up only those above it. Each frame they run from
// the last to the first.
void CreateScreens([[maybe_unused]] Menu& menu) {
    // What any screen may call on

    // The battle and its end

    // Popups, the tutorial and the collection

    // What may interrupt a battle

    // Progression

    // The lobby, the store, and the bar that switches between them
}

}  // namespace Brackwater
