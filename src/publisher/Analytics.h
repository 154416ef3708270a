#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/reflect/Enum.h"

namespace Publisher {

using EventValue = std::variant<int, float, bool, std::string>;
using EventProperties = std::map<std::string, EventValue>;

enum class ItemType { SoftCurrency, HardCurrency, Consumable, Persistent, Other, Unknown };
DESCRIBE_ENUM(ItemType, SoftCurrency, HardCurrency, Consumable, Persistent, Other, Unknown)

enum class TransactionType { In, Out };
DESCRIBE_ENUM(TransactionType, In, Out)

/// A grant or a spend of an in-game resource. The game's own enumerations are given by their values' names.
struct ItemTransaction {
    struct Item {
        std::string itemName;
        ItemType itemType = ItemType::Unknown;
    };

    std::string level;
    Item item;
    TransactionType transactionType = TransactionType::In;
    float unitCost = 0;
    float nbUnits = 0;
    std::optional<std::string> currencyUsed;
    float balance = 0;
    std::string iapLocalCurrency;
    std::string placement;
    std::string subPlacement;
    std::string placementId;
    EventProperties eventContextProperties;
};

/// What the game tells the publisher about the player's progress.
class Analytics {
public:
    virtual void TrackCustomEvent(const std::string& name, const EventProperties& properties = {}) = 0;
    virtual void TrackItemTransaction(const ItemTransaction& transaction) = 0;
    virtual void NotifyGameStarted(const std::string& level) = 0;
    virtual void NotifyGameFinished(bool isWon, float score, const std::string& level) = 0;

protected:
    ~Analytics() = default;
};

}  // namespace Publisher
