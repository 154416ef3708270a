#pragma once

#include "game/analytics/ResourceEvent.h"

namespace Brackwater {

/// Costs that stand for another way to pay than coins.
inline constexpr int CostPaidByVideo = -1;
inline constexpr int CostPaidByTicket = -2;

/// The factory of resource events.
namespace REF {

/// An event with the item's name and type, and the shown level.
ResourceEvent Create(ResourceName name);
Publisher::ItemType GetItemType(ResourceName name);

/// One report for each action of the game. Balances come from the save record, so send after changing it.
namespace Helper {

void SendLeftMergeCardBuyed(const EntityData& card, int cost, std::string placementId = {});
void SendRightMergeCardBuyed(const EntityData& card, int cost, std::string placementId = {});
void SendGetMergedCards(const EntityData& card, int quantity, int cost, std::string placementId = {});
void SendCardUpgraded(const EntityData& card, int cost, int levelAfterUpgrade, bool fromTutor = false,
                      std::string placementId = {});
void SendUpgradeIncome(int cost, int levelAfterUpgrade, bool fromTutor = false, std::string placementId = {});
void SendUpgradePower(int cost, int levelAfterUpgrade, bool fromTutor = false, std::string placementId = {});
/// For the won level, which the save has passed by then.
void SendGetCoinsInDebriefing(int wonLevel, int coinsFromGame, int coinsFromRv, std::string placementId = {});

}  // namespace Helper
}  // namespace REF
}  // namespace Brackwater
