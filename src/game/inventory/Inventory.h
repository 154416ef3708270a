#pragma once

#include "game/catalogue/EntityData.h"

namespace Brackwater {

/// What the inventory counts: a kind and a universal key, given as such or by an entity.
struct ItemId {
    ItemId(EntityKind entityKind, std::string_view universalKey) : kind(entityKind), key(universalKey) {}
    ItemId(const EntityData& entity) : ItemId(entity.entityKind, entity.UniversalKey()) {}

    EntityKind kind;
    std::string key;
};

struct InventoryItem {
    EntityKind entityKind = EntityKind::Unit;
    std::string universlKey;
    int quantity = 0;
};

/// How many of each entity the player owns. It stores itself at the end of every frame that changed it, in one
/// transaction with whatever paid for the change.
namespace Inventory {

/// Replaces the counts by the stored ones, and drops the listeners.
void Load();

/// Puts the kinds that have changed into the stored settings.
void Save();

int GetItems(const ItemId& item);

/// Those with a count above 0, in the order they were gained.
const std::vector<InventoryItem>& GetItems(EntityKind kind);

/// These give the new count, which is never below 0.
int AddItems(const ItemId& item, int value);
int RemoveItems(const ItemId& item, int value);
int SetItems(const ItemId& item, int value);

/// The same changes, made when a rewarded video pays out. False when none could be started.
bool AddItemsRV(const ItemId& item, int value, std::string placement, Action onClosed = {}, Action onSuccess = {});
bool RemoveItemsRV(const ItemId& item, int value, std::string placement, Action onClosed = {}, Action onSuccess = {});
bool SetItemsRV(const ItemId& item, int value, std::string placement, Action onClosed = {}, Action onSuccess = {});
bool IsWatchingAd();

/// The callback gets the universal key and the new count.
void SubscribeToInventoryChanges(EntityKind kind, Callback<const std::string&, int> callback);
void UnsubscribeFromInventoryChanges(EntityKind kind, const Referable* listener);

}  // namespace Inventory
}  // namespace Brackwater
