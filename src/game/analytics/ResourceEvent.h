#pragma once

#include <span>
#include <vector>

#include "framework/Namespaces.h"
#include "publisher/Analytics.h"

namespace Brackwater {

class EntityData;

/// The publisher receives these by name, so the spellings are fixed.
enum class ResourceName {
    none,
    iap,
    revarded_video,
    tutor,
    card,
    merged_card,
    left_merge_card,
    right_merge_card,
    card_upgrade,
    income_upgrade,
    power_upgrade,
    random_booster,
    main_coins,
    diorama_coins,
    tickets
};
DESCRIBE_ENUM(ResourceName, none, iap, revarded_video, tutor, card, merged_card, left_merge_card, right_merge_card,
              card_upgrade, income_upgrade, power_upgrade, random_booster, main_coins, diorama_coins, tickets)

enum class TransactionPlacement { collection, card_upgrade_popup, merge_cards_popup, lobby, debriefing, ingame, shop };
DESCRIBE_ENUM(TransactionPlacement, collection, card_upgrade_popup, merge_cards_popup, lobby, debriefing, ingame, shop)

/// Builds the report of one grant or spend, and of those that follow from it. `REF::Create` begins one.
class ResourceEvent {
public:
    ResourceEvent& SetItemName(ResourceName name);
    ResourceEvent& SetItemType(Publisher::ItemType type);
    ResourceEvent& SetLevel(int level);
    ResourceEvent& SetTransactionType(Publisher::TransactionType type);
    ResourceEvent& SetCost(float unitCost);
    ResourceEvent& SetQuantity(float quantity);
    ResourceEvent& SetCurrencyUsed(ResourceName currency);

    /// What all the units cost together, where that is not their unit cost times their number.
    ResourceEvent& SetAmountPaid(float amount);

    ResourceEvent& SetBalanceAfterTransaction(float balance);
    ResourceEvent& SetIapLocalCurrency(std::string currency);
    ResourceEvent& SetPlacement(TransactionPlacement placement);
    ResourceEvent& SetSubPlacement(std::string subPlacement);
    ResourceEvent& SetPlacementId(std::string placementId);
    ResourceEvent& SetAdditionalParameters(Publisher::EventProperties parameters);
    ResourceEvent& AddAdditionalParameter(const std::string& name, std::string value);
    ResourceEvent& AddEntityDataToAdditionalParameters(const EntityData& entity);

    /// Adds the event of the currency that was spent on this one. Set the currency, cost and placement first.
    ResourceEvent& AddBoughtForResourceEvent(bool skip, const EntityData& entity, float balanceAfterTransaction);
    ResourceEvent& AddBoughtForResourceEvent(bool skip, std::string_view itemType, std::string_view itemName,
                                             float balanceAfterTransaction);

    ResourceEvent& AddAdditionalEvent(ResourceEvent event);
    ResourceEvent& AddAdditionalEvents(std::span<const ResourceEvent> events);

    /// Sends this event and then its followers, once.
    void Send();

private:
    Publisher::ItemTransaction _parameters;
    std::vector<ResourceEvent> _additionalEvents;
    ResourceName _boughtFor = ResourceName::none;
    TransactionPlacement _transactionPlacement = TransactionPlacement::collection;
    std::optional<float> _amountPaid;
    bool _isSent = false;
};

}  // namespace Brackwater
