/*
 * Turns a booster asset into a deal: GenerateRewards picks the entries, then Deal fixes their
 * quantities.
 */
#include "meta/collection/boosters/Boosters.h"

#include "battle/cards/Card.h"
#include "game/save/SaveSystem.h"
#include "game/utils/ArrayEx.h"

namespace Brackwater {
namespace {

bool IsUnlockedCard(BaseBoosterReward* reward) {
    const CardBoosterReward* cards = AsCardReward(reward);
    return cards && cards->Reward()->unlockAtLevel <= Saved().displayLevelIndex &&
           cards->Reward()->unlockAtDioramaIndex <= Saved().lastCompletedDioramaIndex;
}

}  // namespace

DealtBooster BaseBooster::Deal() {
    DealtBooster dealt{.booster = this};
    for (BaseBoosterReward* reward : GenerateRewards()) {
        CardBoosterReward* cards = AsCardReward(reward);
        // The quantity is drawn here and copied, so a later draw from the same asset leaves this
        // deal alone. Other rewards get 0.
        dealt.rewards.push_back({reward, cards ? cards->GenerateReward().quantity : 0});
    }
    return dealt;
}

BoosterRewards RandomBooster::GenerateRewards() {
    // The upper bound is excluded, hence the + 1: the defaults give 2 to 5. A draw of 4 with three
    // unlocked cards deals three.
    const int count = Random::Range(_minRandomRewads, _maxRandomRewards + 1);
    BoosterRewards candidates;
    std::ranges::copy_if(Rewards(), std::back_inserter(candidates), IsUnlockedCard);
    _totalRewards = std::clamp(count, 0, int(candidates.size()));

    BoosterRewards dealt;
    // Popping from the local list keeps one entry from being dealt twice.
    for (int i = 0; i < _totalRewards; ++i) dealt.push_back(ArrayEx::PopRandom(candidates));
    return dealt;
}

}  // namespace Brackwater
