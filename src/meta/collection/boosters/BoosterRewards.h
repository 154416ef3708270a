#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;

enum class MoneyKind { Cash, DioramaCoins };
DESCRIBE_ENUM(MoneyKind, Cash, DioramaCoins)

/// One thing that a booster can hold.
class BaseBoosterReward : public Asset {
public:
    /// The term of its name.
    virtual std::string DisplayName() const { return _displayName; }

    /// No draw gives more.
    int MostQuantity() const { return _maxQuantity > _minQuantity ? _maxQuantity - 1 : _minQuantity; }

    DESCRIBE(BaseBoosterReward, Asset, FIELDS(_displayName, _minQuantity, _maxQuantity))

protected:
    int DrawQuantity() const { return Random::Range(_minQuantity, _maxQuantity); }

private:
    std::string _displayName;
    int _minQuantity = 0;
    int _maxQuantity = 0;  // excluded, unless it equals the minimum
};

/// A reward that draws a quantity, and keeps it until it draws again.
template <class T>
class IGenericReward {
public:
    struct Draw {
        int quantity = 0;
        T reward{};
    };

    virtual ~IGenericReward() = default;
    virtual Draw GenerateReward() = 0;

    Draw LastGeneratedReward;
};

/// Copies of one card.
class CardBoosterReward : public BaseBoosterReward, public IGenericReward<Ref<Card>> {
public:
    Ref<Card> Reward() const { return _reward; }

    /// The card's own name, unless the reward has another.
    std::string DisplayName() const override;
    Draw GenerateReward() override { return LastGeneratedReward = {DrawQuantity(), _reward}; }

    DESCRIBE(CardBoosterReward, BaseBoosterReward, FIELDS(_reward))

private:
    Ref<Card> _reward;
};

/// Currency. The opening screens neither show nor grant it.
class MoneyBoosterReward : public BaseBoosterReward, public IGenericReward<MoneyKind> {
public:
    Draw GenerateReward() override { return LastGeneratedReward = {DrawQuantity(), _reward}; }

    DESCRIBE(MoneyBoosterReward, BaseBoosterReward, FIELDS(_reward))

private:
    MoneyKind _reward = MoneyKind::Cash;
};

using BoosterRewards = std::vector<Ref<BaseBoosterReward>>;

/// Null for anything but a card reward that names its card.
CardBoosterReward* AsCardReward(BaseBoosterReward* reward);

}  // namespace Brackwater
