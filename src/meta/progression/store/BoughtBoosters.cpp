#include "meta/progression/store/BoughtBoosters.h"

#include "game/catalogue/EntitiesRegistry.h"
#include "meta/collection/boosters/BoostersController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater::BoughtBoosters {

void Add(int count) {
    if (count > 0) The<BoostersController>().ShowBoosters(Catalogue().GetRandomBoosters(count));
}

Routine Open() {
    co_await Until([] { return The<NavBarController>().IsActive(); });
    The<NavBarController>().Hide();
    The<BoostersController>().OnHided([] { The<NavBarController>().Show(); }).Show();
    co_await Until([] { return !The<BoostersController>().IsShown(); });
}

}  // namespace Brackwater::BoughtBoosters
