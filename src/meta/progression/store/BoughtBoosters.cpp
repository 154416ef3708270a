/*
 * Waits for the navigation bar, hides it while the unopened boosters are shown, and ends once
 * their screen is gone, so that a caller can await the whole.
 */
#include "meta/progression/store/BoughtBoosters.h"

#include "meta/collection/boosters/BoostersController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {

Routine OpenBoughtBoosters() {
    co_await Until([] { return The<NavBarController>().IsActive(); });
    // Counted after the wait, as the boosters may have been opened meanwhile.
    if (BoostersController::UnopenedCount() == 0) co_return;
    The<NavBarController>().Hide();
    The<BoostersController>().OnHided([] { The<NavBarController>().Show(); }).ShowUnopened();
    co_await Until([] { return !The<BoostersController>().IsShown(); });
}

}  // namespace Brackwater
