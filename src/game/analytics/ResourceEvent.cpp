/*
 * Fills in a Publisher::ItemTransaction step by step and hands it to the publisher's analytics,
 * followed by the events attached to it. The setters return the event itself, so a report can be
 * written as one chain that ends in Send. The currency, the placement and the amount paid are also
 * held as members, because AddBoughtForResourceEvent builds a separate Out event for the spent
 * currency from them. That method reads only what has been set so far, so it belongs after those
 * setters.
 */
#include "game/analytics/ResourceEvent.h"

#include "game/analytics/REF.h"
#include "game/catalogue/EntityData.h"
#include "publisher/Services.h"

namespace Brackwater {

ResourceEvent& ResourceEvent::SetItemName(ResourceName name) {
    _parameters.item.itemName = EnumName(name);
    return *this;
}

ResourceEvent& ResourceEvent::SetItemType(Publisher::ItemType type) {
    _parameters.item.itemType = type;
    return *this;
}

ResourceEvent& ResourceEvent::SetLevel(int level) {
    _parameters.level = std::to_string(level);
    return *this;
}

ResourceEvent& ResourceEvent::SetTransactionType(Publisher::TransactionType type) {
    _parameters.transactionType = type;
    return *this;
}

ResourceEvent& ResourceEvent::SetCost(float unitCost) {
    _parameters.unitCost = unitCost;
    return *this;
}

ResourceEvent& ResourceEvent::SetQuantity(float quantity) {
    _parameters.nbUnits = quantity;
    return *this;
}

// The enum value stays in _boughtFor for the follower's item name, while the publisher gets the
// spelling. Passing none clears a currency set earlier, so the report then names no currency.
ResourceEvent& ResourceEvent::SetCurrencyUsed(ResourceName currency) {
    _boughtFor = currency;
    _parameters.currencyUsed.reset();
    if (currency != ResourceName::none) _parameters.currencyUsed = EnumName(currency);
    return *this;
}

// This amount is not part of what the event itself sends. AddBoughtForResourceEvent reads it, so
// setting it after that call has no effect.
ResourceEvent& ResourceEvent::SetAmountPaid(float amount) {
    _amountPaid = amount;
    return *this;
}

ResourceEvent& ResourceEvent::SetBalanceAfterTransaction(float balance) {
    _parameters.balance = balance;
    return *this;
}

ResourceEvent& ResourceEvent::SetIapLocalCurrency(std::string currency) {
    _parameters.iapLocalCurrency = std::move(currency);
    return *this;
}

ResourceEvent& ResourceEvent::SetPlacement(TransactionPlacement placement) {
    _transactionPlacement = placement;
    _parameters.placement = EnumName(placement);
    return *this;
}

ResourceEvent& ResourceEvent::SetSubPlacement(std::string subPlacement) {
    _parameters.subPlacement = std::move(subPlacement);
    return *this;
}

ResourceEvent& ResourceEvent::SetPlacementId(std::string placementId) {
    _parameters.placementId = std::move(placementId);
    return *this;
}

// Replaces the whole set, so parameters added earlier are lost; call it before
// AddAdditionalParameter.
ResourceEvent& ResourceEvent::SetAdditionalParameters(Publisher::EventProperties parameters) {
    _parameters.eventContextProperties = std::move(parameters);
    return *this;
}

ResourceEvent& ResourceEvent::AddAdditionalParameter(const std::string& name, std::string value) {
    _parameters.eventContextProperties[name] = std::move(value);
    return *this;
}

ResourceEvent& ResourceEvent::AddAdditionalEvent(ResourceEvent event) {
    _additionalEvents.push_back(std::move(event));
    return *this;
}

ResourceEvent& ResourceEvent::AddAdditionalEvents(std::span<const ResourceEvent> events) {
    _additionalEvents.insert(_additionalEvents.end(), events.begin(), events.end());
    return *this;
}

ResourceEvent& ResourceEvent::AddEntityDataToAdditionalParameters(const EntityData& entity) {
    AddAdditionalParameter("type", std::string(EnumName(entity.entityKind)));
    return AddAdditionalParameter("name", entity.UniversalKey());
}

ResourceEvent& ResourceEvent::AddBoughtForResourceEvent(bool skip, const EntityData& entity,
                                                        float balanceAfterTransaction) {
    return AddBoughtForResourceEvent(skip, EnumName(entity.entityKind), entity.UniversalKey(), balanceAfterTransaction);
}

ResourceEvent& ResourceEvent::AddBoughtForResourceEvent(bool skip, std::string_view itemType, std::string_view itemName,
                                                        float balanceAfterTransaction) {
    if (skip) return *this;
    // The follower has the currency as its item and the bought thing as its parameters. With a
    // unit cost of 50 and a quantity of 3 it reports 150 spent, or 120 if SetAmountPaid(120) came
    // first.
    return AddAdditionalEvent(REF::Create(_boughtFor)
                                  .SetTransactionType(Publisher::TransactionType::Out)
                                  .SetQuantity(_amountPaid.value_or(_parameters.unitCost * _parameters.nbUnits))
                                  .SetBalanceAfterTransaction(balanceAfterTransaction)
                                  .SetPlacement(_transactionPlacement)
                                  .AddAdditionalParameter("type", std::string(itemType))
                                  .AddAdditionalParameter("name", std::string(itemName)));
}

void ResourceEvent::Send() {
    // The flag is a member and travels with copies, so a copy taken after sending stays silent
    // too.
    if (std::exchange(_isSent, true)) return;
    Publisher::Sdk().GetAnalytics().TrackItemTransaction(_parameters);
    for (ResourceEvent& follower : _additionalEvents) follower.Send();
}

}  // namespace Brackwater
