/*
 * Registers the component types of the dioramas, of their effects and screen widgets, and of the
 * leaderboard with its name data, in four groups. The controllers are not among them.
 */
#include "meta/progression/diorama/DioramaTypes.h"

#include "meta/progression/diorama/DioramaContainer.h"
#include "meta/progression/diorama/DioramaEffects.h"
#include "meta/progression/diorama/DioramaView.h"
#include "meta/progression/leadboard/LeadboardView.h"
#include "meta/progression/names/NameGenerator.h"

namespace Brackwater {

void RegisterDioramaTypes() {
    RegisterTypes<DioramaBootstrapper, DioramaContainer, Diorama, DioramaBuilding>();
    RegisterTypes<DioramaBuildProgressFX, DioramaBuildFinishedFX>();
    RegisterTypes<DioramaView, DioramaProgressBar, DioramaCostLabel>();
    RegisterTypes<LeadboardView, LeadboardList, LeadboardRow, NameData>();
}

}  // namespace Brackwater
