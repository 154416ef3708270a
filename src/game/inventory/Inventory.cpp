/*
 * Keeps the owned counts in memory, one shelf for each entity kind, and mirrors them to the stored
 * settings as text. `Load` fills the shelves; after that, adding and removing both end in
 * `SetItems`, which alters the count, marks the shelf and tells the listeners. `Save` is hooked to
 * the commit of the settings and writes only marked shelves. The video variants run the same
 * changes later, from the success callback of the ad.
 */
#include "game/inventory/Inventory.h"

#include "engine/core/PerLaunch.h"
#include "engine/host/StoredSettings.h"
#include "engine/text/Localization.h"
#include "framework/log/A.h"
#include "game/ads/AdWrapper.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater::Inventory {
namespace {

// A kind is stored as "knight:2|archer:5".
constexpr char EntrySeparator = '|';
// Keys must contain neither separator: `a:b` with a count of 2 would be read back as three parts
// and skipped.
constexpr char CountSeparator = ':';

struct Shelf {
    std::vector<InventoryItem> items;
    Event<const std::string&, int> onChanged;
    bool isChanged = false;

    auto Find(std::string_view key) { return std::ranges::find(items, key, &InventoryItem::universlKey); }
};

struct State {
    State() { StoredSettings::OnBeforeCommit().Add(Save); }

    std::array<Shelf, EntityData::GetKinds().size()> shelves;
    bool isWatchingAd = false;
};

Shelf& ShelfOf(EntityKind kind) {
    // The number of the kind is the index, so kinds must run from 0 without gaps and `GetKinds`
    // must list each one.
    return PerLaunch<State>().shelves[static_cast<size_t>(kind)];
}

std::string StoredKey(EntityKind kind) {
    return fmt::format("inventory_{}", EnumName(kind));
}

Shelf ReadShelf(EntityKind kind) {
    Shelf shelf;
    const std::string stored = StoredSettings::GetString(StoredKey(kind));
    if (stored.empty()) return shelf;
    for (const std::string& entry : Split(stored, EntrySeparator)) {
        const std::vector<std::string> parts = Split(entry, CountSeparator);
        const int count = parts.size() == 2 ? TryParseInt(parts[1]).value_or(0) : 0;
        // The first of two equal keys wins: `knight:2|knight:3|archer:0` gives 2 knights and two
        // warnings. The shelf is not marked as changed, so the stored text stays as it is until
        // this kind next changes.
        if (count > 0 && !parts[0].empty() && shelf.Find(parts[0]) == shelf.items.end()) {
            shelf.items.push_back({kind, parts[0], count});
        } else {
            A::Warning(fmt::format("Skipped the malformed entry `{}` of {}.", entry, StoredKey(kind)), "[Inventory]");
        }
    }
    return shelf;
}

// Callers calculate in 64 bits, so nothing overflows before the clamp: 2147483647 held plus 1
// stays 2147483647, and 3 held minus 5 gives 0.
int SetClamped(const ItemId& item, int64_t count) {
    return SetItems(item, static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max())));
}

bool ChangeForVideo(Action change, std::string placement, Action onClosed, Action onSuccess) {
    if (IsWatchingAd()) return false;
    if (!AdWrapper::Rewarded().IsReady()) {
        ShowToast(Localization::Translate("popupNotify_advNotReady"));
        return false;
    }
    // Raised before the video starts, so that a second request is refused until `close` lowers it.
    PerLaunch<State>().isWatchingAd = true;
    const auto succeed = [=] {
        // The change comes first, so `onSuccess` already sees the new count.
        change();
        onSuccess();
    };
    const auto close = [=] {
        PerLaunch<State>().isWatchingAd = false;
        onClosed();
    };
    AdWrapper::Rewarded().ClearCallbacks().OnSuccess(succeed).OnClosed(close).Show(std::move(placement));
    return true;
}

}  // namespace

void Load() {
    // Whole shelves are replaced, so changes not yet saved are lost too; subscribe after this
    // call, not before.
    for (const EntityKind kind : EntityData::GetKinds()) ShelfOf(kind) = ReadShelf(kind);
}

void Save() {
    for (const EntityKind kind : EntityData::GetKinds()) {
        // The mark is cleared as it is read. A marked shelf without items still stores an empty
        // text, to replace the old entries.
        if (!std::exchange(ShelfOf(kind).isChanged, false)) continue;
        std::string text;
        for (const InventoryItem& item : GetItems(kind)) {
            if (!text.empty()) text += EntrySeparator;
            text += item.universlKey + CountSeparator + std::to_string(item.quantity);
        }
        StoredSettings::SetString(StoredKey(kind), std::move(text));
    }
}

int GetItems(const ItemId& item) {
    Shelf& shelf = ShelfOf(item.kind);
    const auto held = shelf.Find(item.key);
    return held != shelf.items.end() ? held->quantity : 0;
}

const std::vector<InventoryItem>& GetItems(EntityKind kind) {
    return ShelfOf(kind).items;
}

int AddItems(const ItemId& item, int value) {
    return SetClamped(item, int64_t{GetItems(item)} + value);
}

int RemoveItems(const ItemId& item, int value) {
    return SetClamped(item, int64_t{GetItems(item)} - value);
}

int SetItems(const ItemId& item, int value) {
    Shelf& shelf = ShelfOf(item.kind);
    const int count = std::max(value, 0);
    if (const auto held = shelf.Find(item.key); held == shelf.items.end()) {
        if (count > 0) shelf.items.push_back({item.kind, item.key, count});
    } else if (count > 0) {
        held->quantity = count;
    } else {
        shelf.items.erase(held);
    }
    // Reached even when the count stays the same, so listeners may hear an unchanged value. The
    // key is taken from `item`, because `held` is invalid after the erase.
    shelf.isChanged = true;
    shelf.onChanged(item.key, count);
    return count;
}

bool AddItemsRV(const ItemId& item, int value, std::string placement, Action onClosed, Action onSuccess) {
    // The item is copied into the change, and the held count is read only at pay-out, so changes
    // made during the video are kept.
    return ChangeForVideo([=] { AddItems(item, value); }, std::move(placement), onClosed, onSuccess);
}

bool RemoveItemsRV(const ItemId& item, int value, std::string placement, Action onClosed, Action onSuccess) {
    return ChangeForVideo([=] { RemoveItems(item, value); }, std::move(placement), onClosed, onSuccess);
}

bool SetItemsRV(const ItemId& item, int value, std::string placement, Action onClosed, Action onSuccess) {
    return ChangeForVideo([=] { SetItems(item, value); }, std::move(placement), onClosed, onSuccess);
}

bool IsWatchingAd() {
    return PerLaunch<State>().isWatchingAd;
}

void SubscribeToInventoryChanges(EntityKind kind, Callback<const std::string&, int> callback) {
    ShelfOf(kind).onChanged.Add(std::move(callback));
}

void UnsubscribeFromInventoryChanges(EntityKind kind, const Referable* listener) {
    ShelfOf(kind).onChanged.Remove(listener);
}

}  // namespace Brackwater::Inventory
