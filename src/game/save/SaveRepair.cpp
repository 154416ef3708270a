#include "game/save/SaveRepair.h"

#include "framework/log/A.h"
#include "game/save/SaveBox.h"

namespace Brackwater {
namespace {

constexpr int Unlimited = std::numeric_limits<int>::max();

/// Beyond any player's reach, and far enough from the end of an int to count on from.
constexpr int GreatestCount = 1'000'000;

struct Range {
    int SaveBox::*field;
    int least;
    int greatest;
};

constexpr Range Ranges[] = {
    {&SaveBox::levelIndex, 0, Unlimited},
    {&SaveBox::displayLevelIndex, 1, GreatestCount},
    {&SaveBox::coins, 0, Unlimited},
    {&SaveBox::gems, 0, Unlimited},
    {&SaveBox::tickets, 0, Unlimited},
    {&SaveBox::dioramaCoins, 0, Unlimited},
    {&SaveBox::battlePassExp, 0, Unlimited},
    {&SaveBox::freeRvUnit, 0, GreatestCount},
    {&SaveBox::freeRvCard, 0, GreatestCount},
    {&SaveBox::leadboardPlace, 0, GreatestCount},
    {&SaveBox::upgradeIncomeLevel, 0, GreatestCount},
    {&SaveBox::upgradePowerLevel, 0, GreatestCount},
    {&SaveBox::cardsTutorialItemsDone, 0, GreatestCount},
    {&SaveBox::currentDioramaValue, 0, GreatestCount},
    {&SaveBox::unshownLeadboardPlaces, 0, GreatestCount},
    {&SaveBox::dioramaVisitLevel, 0, GreatestCount},
};

/// True if the number was out of range.
bool Clamp(int& number, int least, int greatest) {
    const int stored = std::exchange(number, std::clamp(number, least, greatest));
    if (stored == number) return false;
    A::Warning(fmt::format("The save holds {} out of range, and it is read as {}.", stored, number), "[SaveSystem]");
    return true;
}

}  // namespace

bool Repair(SaveBox& saved, int mostOwedReward) {
    bool isChanged = false;
    for (const auto& [field, least, greatest] : Ranges) isChanged |= Clamp(saved.*field, least, greatest);
    isChanged |= Clamp(saved.unpaidLevelReward, 0, mostOwedReward);

    // Older builds did not note which diorama was finished last.
    if (saved.currentDioramaIndex > 0 && saved.lastCompletedDioramaIndex == -1) {
        saved.lastCompletedDioramaIndex = saved.currentDioramaIndex;
        isChanged = true;
    }
    return isChanged;
}

}  // namespace Brackwater
