/*
 * Works out the next upgrade of a card from its rules and the saved level, and books an upgrade
 * once it is paid. Of changes nothing, while GrantCardUpgrade writes the save.
 */
#include "meta/collection/upgrade/NextUpgrade.h"

#include "battle/cards/Card.h"
#include "engine/text/Localization.h"
#include "game/analytics/REF.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {

NextUpgrade NextUpgrade::Of(const Card& card) {
    NextUpgrade next{
        .rules = Catalogue().FindUpgradeRules(card.UniversalKey()),
        .level = Saved().GetCardUpgrade(*card.entityData),
    };
    // Without rules the defaults stand: sold out, price 0 and NoDuplicates.
    if (!next.rules) return next;

    // Levels count from 0, so with a maxLevel of 5 the last is 4; at level 3 the price is still
    // that of level 4.
    next.isSoldOut = next.level >= next.rules->maxLevel - 1;
    if (!next.isSoldOut) next.price = next.rules->GetPriceForLevel(next.level + 1);
    if (Remote().BoostersAB.useBoostersForUpgrades) {
        next.duplicates = next.isSoldOut ? 0 : next.rules->GetDuplicatesCostForLevel(next.level + 1);
    }
    return next;
}

void GrantCardUpgrade(const Card& card, int cost, int duplicates, bool fromTutor) {
    const EntityData& entity = *card.entityData;
    const int level = Saved().AddCardUpgrade(entity, CardUpgradeKind::CardPowerUpgrade, 1);
    const bool isRewarded = cost == CostPaidByTicket || cost == CostPaidByVideo;
    // The test for more than 0 passes over both a cost of 0 and NoDuplicates, which is -1.
    if (!isRewarded && duplicates > 0) Inventory::RemoveItems(entity, duplicates);
    REF::Helper::SendCardUpgraded(entity, cost, level, fromTutor);
    // Saved last, so that the raised level and the removed duplicates are stored together.
    The<SaveSystem>().Save();
}

bool CheckCoinsForUpgrade(int price) {
    if (Saved().coins >= price) return true;
    ShowToast(Localization::Translate("popupNotify_upgradeCard_notEnoughMoney"));
    return false;
}

}  // namespace Brackwater
