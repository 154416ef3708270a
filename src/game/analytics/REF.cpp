/*
 * Builds the resource events that report purchases, upgrades and earned coins to the publisher. A
 * cost is first turned into a Payment, which tells coins, a ticket, a video and the tutorial
 * apart; Purchase then fills in the common fields, and the senders add the balance and the details
 * of the item. Balances and the current level are read from the save or the inventory while the
 * event is built, so the moment of the call matters.
 */
#include "game/analytics/REF.h"

#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"

namespace Brackwater::REF {
namespace {

constexpr const char* VideoSubPlacement = "rewarded_video";

/// What a cost means to the publisher.
struct Payment {
    ResourceName currency = ResourceName::none;
    int amount = 0;
    // What the save holds of the currency when the event is built; it reflects the cost only if
    // the caller has already taken it.
    int balance = 0;

    // A ticket counts as payment, so only videos and the tutorial are free.
    bool IsFree() const { return currency == ResourceName::none || currency == ResourceName::tutor; }
};

// The tutorial wins over any cost. The two marker costs must be tested before the coins, or a
// marker would be reported as a price. A video and the tutorial leave amount and balance at 0.
Payment PaymentOf(int cost, bool fromTutor = false) {
    if (fromTutor) return {ResourceName::tutor};
    if (cost == CostPaidByVideo) return {ResourceName::none};
    if (cost == CostPaidByTicket) return {ResourceName::tickets, 1, Saved().tickets};
    return {ResourceName::main_coins, cost, Saved().coins};
}

// The currency `none` stands for a video here and earns the video sub-placement; the tutorial gets
// an empty one. The balance after the transaction is left for the caller to set.
ResourceEvent Purchase(ResourceName item, const Payment& payment, TransactionPlacement placement,
                       std::string placementId) {
    return Create(item)
        .SetCost(float(payment.amount))
        .SetQuantity(1)
        .SetAmountPaid(float(payment.amount))
        .SetCurrencyUsed(payment.currency)
        .SetPlacement(placement)
        .SetSubPlacement(payment.currency == ResourceName::none ? VideoSubPlacement : "")
        .SetPlacementId(std::move(placementId));
}

// Two balances go out: `balance` belongs to the item that was bought, `payment.balance` to the
// currency that paid for it.
void SendCardPurchase(ResourceEvent event, const EntityData& card, const Payment& payment, int balance) {
    event.SetBalanceAfterTransaction(float(balance))
        .AddEntityDataToAdditionalParameters(card)
        .AddBoughtForResourceEvent(payment.IsFree(), card, float(payment.balance))
        .Send();
}

// A slot purchase always reports 1 as the balance of the item.
void SendMergeSlotCard(ResourceName slot, const EntityData& card, int cost, std::string placementId) {
    const Payment payment = PaymentOf(cost);
    SendCardPurchase(Purchase(slot, payment, TransactionPlacement::merge_cards_popup, std::move(placementId)), card,
                     payment, 1);
}

void SendLobbyUpgrade(ResourceName item, std::string_view name, const Payment& payment, int level,
                      std::string placementId) {
    Purchase(item, payment, TransactionPlacement::lobby, std::move(placementId))
        .SetBalanceAfterTransaction(float(level))
        .AddBoughtForResourceEvent(payment.IsFree(), "upgrade", name, float(payment.balance))
        .Send();
}

// Replaces the saved level that Create has set, since the save may have moved on from the level
// that was won.
ResourceEvent DebriefingCoins(int wonLevel, int coins) {
    return Create(ResourceName::main_coins)
        .SetLevel(wonLevel)
        .SetQuantity(float(coins))
        .SetBalanceAfterTransaction(1)
        .SetPlacement(TransactionPlacement::debriefing);
}

}  // namespace

ResourceEvent Create(ResourceName name) {
    // The level is only a starting value that a later SetLevel can replace.
    return ResourceEvent().SetItemName(name).SetItemType(GetItemType(name)).SetLevel(Saved().displayLevelIndex);
}

Publisher::ItemType GetItemType(ResourceName name) {
    using enum ResourceName;
    // `none` breaks out to Unknown, as does any value without a case.
    switch (name) {
        case iap:
        case revarded_video:
        case tutor: return Publisher::ItemType::Other;
        case card:
        case merged_card:
        case left_merge_card:
        case right_merge_card:
        case random_booster: return Publisher::ItemType::Consumable;
        case card_upgrade:
        case income_upgrade:
        case power_upgrade: return Publisher::ItemType::Persistent;
        case main_coins:
        case diorama_coins: return Publisher::ItemType::SoftCurrency;
        case tickets: return Publisher::ItemType::HardCurrency;
        case none: break;
    }
    return Publisher::ItemType::Unknown;
}

void Helper::SendLeftMergeCardBuyed(const EntityData& card, int cost, std::string placementId) {
    SendMergeSlotCard(ResourceName::left_merge_card, card, cost, std::move(placementId));
}

void Helper::SendRightMergeCardBuyed(const EntityData& card, int cost, std::string placementId) {
    SendMergeSlotCard(ResourceName::right_merge_card, card, cost, std::move(placementId));
}

void Helper::SendGetMergedCards(const EntityData& card, int quantity, int cost, std::string placementId) {
    const Payment payment = PaymentOf(cost);
    ResourceEvent event =
        Purchase(ResourceName::merged_card, payment, TransactionPlacement::merge_cards_popup, std::move(placementId));
    // Replaces the quantity of 1 from Purchase.
    event.SetQuantity(float(quantity));
    // Only coins are divided. For a ticket or a video `cost` is a marker, so the amount set by
    // Purchase stays: 1 or 0.
    if (payment.currency == ResourceName::main_coins) {
        // The division drops the remainder: 100 coins for 3 cards gives 33 each, while the amount
        // paid stays 100. A quantity of 0 gives 0 instead of dividing by zero.
        const int wholeCoinsEach = quantity != 0 ? cost / quantity : 0;
        event.SetCost(float(wholeCoinsEach));
    }
    // The inventory is read now, so the new cards must be added before this call to be counted.
    SendCardPurchase(std::move(event), card, payment, Inventory::GetItems(card));
}

void Helper::SendCardUpgraded(const EntityData& card, int cost, int levelAfterUpgrade, bool fromTutor,
                              std::string placementId) {
    const Payment payment = PaymentOf(cost, fromTutor);
    ResourceEvent event =
        Purchase(ResourceName::card_upgrade, payment, TransactionPlacement::card_upgrade_popup, std::move(placementId));
    // The level after the upgrade is sent as the card's balance.
    SendCardPurchase(std::move(event), card, payment, levelAfterUpgrade);
}

void Helper::SendUpgradeIncome(int cost, int levelAfterUpgrade, bool fromTutor, std::string placementId) {
    SendLobbyUpgrade(ResourceName::income_upgrade, "income", PaymentOf(cost, fromTutor), levelAfterUpgrade,
                     std::move(placementId));
}

void Helper::SendUpgradePower(int cost, int levelAfterUpgrade, bool fromTutor, std::string placementId) {
    SendLobbyUpgrade(ResourceName::power_upgrade, "power", PaymentOf(cost, fromTutor), levelAfterUpgrade,
                     std::move(placementId));
}

// Sends the coins of the game and of the video as separate events. The first goes out even for 0
// coins and without `placementId`; the second needs a positive amount. With 50 and 100 coins the
// events carry 50 and 100, not a total.
void Helper::SendGetCoinsInDebriefing(int wonLevel, int coinsFromGame, int coinsFromRv, std::string placementId) {
    DebriefingCoins(wonLevel, coinsFromGame).Send();
    if (coinsFromRv <= 0) return;
    DebriefingCoins(wonLevel, coinsFromRv)
        .SetSubPlacement(VideoSubPlacement)
        .SetPlacementId(std::move(placementId))
        .Send();
}

}  // namespace Brackwater::REF
