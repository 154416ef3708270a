#pragma once

#include "engine/core/Color.h"
#include "game/catalogue/DealtBooster.h"
#include "meta/collection/boosters/BoosterRewards.h"

namespace Brackwater {

/// A pack of rewards. Each one that is won is dealt once, and opened with what it dealt.
class BaseBooster : public Asset {
public:
    const BoosterRewards& Rewards() const { return _rewards; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& IconFullName() const { return _iconFullName; }
    const std::string& IconPart1name() const { return _iconPart1Name; }
    const std::string& IconPart2Name() const { return _iconPart2Name; }
    Color PartsColor() const { return _partsColor; }

    /// What one opening holds. It draws no quantities.
    virtual BoosterRewards GenerateRewards() = 0;

    /// What one opening holds, with the quantities of its cards.
    DealtBooster Deal();

    DESCRIBE(BaseBooster, Asset,
             FIELDS(_displayName, _iconFullName, _iconPart1Name, _iconPart2Name, _partsColor, _rewards, _rewardCounter))

private:
    std::string _displayName;  // a term
    std::string _iconFullName;
    std::string _iconPart1Name;
    std::string _iconPart2Name;
    Color _partsColor = Color::Rgb(0xFFFFFF);  // tints the two halves, so that packs can share their drawings
    BoosterRewards _rewards;
    int _rewardCounter = -1;
};

/// Deals its whole list, locked cards included.
class PresetBooster : public BaseBooster {
public:
    BoosterRewards GenerateRewards() override { return Rewards(); }

    DESCRIBE(PresetBooster, BaseBooster)
};

/// Deals a few different entries of its list, of the cards that the player has unlocked.
class RandomBooster : public BaseBooster {
public:
    BoosterRewards GenerateRewards() override;

    DESCRIBE(RandomBooster, BaseBooster, FIELDS(_minRandomRewads, _maxRandomRewards, _totalRewards))

private:
    int _minRandomRewads = 2;
    int _maxRandomRewards = 5;  // included
    int _totalRewards = -1;     // of the last opening
};

/// A bare list of rewards.
class BoosterData : public Asset {
public:
    bool enableRandom = false;
    BoosterRewards rewards;

    DESCRIBE(BoosterData, Asset, FIELDS(enableRandom, rewards))
};

}  // namespace Brackwater
