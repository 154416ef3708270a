#pragma once

#include "battle/cards/Card.h"

/// What the kinds of card share when they judge a drop: tests on its targets, and the tips that explain a refusal.
namespace Brackwater::CardHelpers {

inline bool HasTargets(const Targets& units) {
    return !units.empty();
}

inline bool HasEnoughTargets(const Targets& units, int minAmount) {
    return std::ssize(units) >= minAmount;
}

/// The player has at least one human soldier.
bool CheckPlayerHasSuitableUnits();

// Every one of the units is of that sort, which also holds when there are none. They serve for both sides.
bool IsPlayerTargetsDino(const Targets& units);
bool IsPlayerTargetsChicken(const Targets& units);
bool IsPlayerTargetsSpider(const Targets& units);
bool IsPlayerTargetsCannon(const Targets& units);
bool IsPlayerTargetsMosquito(const Targets& units);
bool IsPlayerTargetsCharmedUnit(const Targets& units);
bool IsPlayerTargetsStaticUnit(const Targets& units);
bool IsPlayerTargetsBoss(const Targets& units);

/// Where the units stand on average; the origin for none. A text about all of them shows there once.
Vec3 MiddleOf(const Targets& units);

/// The world point over which every tip appears while it is in view. The data-driven cards move it to their drop.
Vec3& TipOffset();

void ShowAimTip();

/// The same, naming the side that the card takes units of when it takes those of one side only.
void ShowAimTip(const Card& card);
void ShowEmptySpaceTip();
void ShowDragToHumanUnitTip();
void ShowCardWasEatenTip();
void ShowMergeCardTip(int minUnitsCount);

}  // namespace Brackwater::CardHelpers
