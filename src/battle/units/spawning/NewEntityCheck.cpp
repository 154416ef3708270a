/*
 * Asks the registry whether an entity has turned up before, which also records it, and shows and
 * pays the reward for a new one. The two halves do not call each other: the caller rewards when
 * the check gives false.
 */
#include "battle/units/spawning/NewEntityCheck.h"

#include "engine/text/Localization.h"
#include "framework/core/RookEngine.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/catalogue/EntityData.h"
#include "meta/progression/pass/BattlePassController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {

bool NewEntityCheck::CheckEntity(std::string_view prefix, std::string_view suffix) const {
    const auto* entity = GetComponent<EntityData>();
    // An object without EntityData counts as seen, so it earns nothing.
    return !entity || CheckEntity(*entity, prefix, suffix);
}

bool NewEntityCheck::CheckEntity(const EntityData& entity, std::string_view prefix, std::string_view suffix) {
    return EntitiesRegistry::SaveUsedEntity(entity, prefix, suffix);
}

void RewardDiscovery(std::string_view term, Vec3 worldPosition) {
    The<FlyingLabelsController>().SpawnLabel(Localization::Translate(term), worldPosition, LabelKind::Tip);
    The<BattlePassController>().RewardDeed(Deed::NewCardCombo, worldPosition);
}

}  // namespace Brackwater
