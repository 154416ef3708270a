/*
 * Turns the judgement of a dropped card into its consequence: a tip where one fits, then the
 * card's return or its loss.
 */
#include "battle/cards/use/Verdict.h"

#include "battle/cards/CardHelpers.h"
#include "engine/core/Log.h"

namespace Brackwater {

Targets Drop::AllUnits() const {
    Targets units = playerUnits;
    units.insert(units.end(), enemyUnits.begin(), enemyUnits.end());
    return units;
}

bool Enforce(Verdict verdict, Card& card) {
    switch (verdict) {
        case Verdict::Played: return true;
        case Verdict::NeedsUnit: CardHelpers::ShowAimTip(card); break;
        case Verdict::NeedsEmptySpace: CardHelpers::ShowEmptySpaceTip(); break;
        case Verdict::NeedsHuman: CardHelpers::ShowDragToHumanUnitTip(); break;
        case Verdict::Eaten: CardHelpers::ShowCardWasEatenTip(); break;
        case Verdict::Returned: break;
    }
    // Only an eaten card is destroyed. Each other refusal, including the one without a tip, ends
    // in the click that hands the card back.
    if (verdict == Verdict::Eaten) {
        card.Destroy();
    } else {
        card.Click();
    }
    return false;
}

// The error is only logged, so the caller must stop on false.
bool HasTemplate(const Card& card, const void* prefab) {
    if (!prefab) Log::Error("The card {} lacks a template that it needs.", card.GetObject().Name());
    return prefab != nullptr;
}

}  // namespace Brackwater
