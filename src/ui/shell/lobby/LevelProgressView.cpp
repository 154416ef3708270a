/*
 * Colours a strip of dots by state; setting the active dot rewrites the whole strip.
 */
#include "ui/shell/lobby/LevelProgressView.h"

#include "framework/log/A.h"

namespace Brackwater {

void LevelProgressIndicator::SetState(LevelIndicatorState state) {
    _state = state;
    switch (state) {
        case LevelIndicatorState::Closed: sprIndicator->color = closedColor; return;
        case LevelIndicatorState::Active: sprIndicator->color = activeColor; return;
        case LevelIndicatorState::Completed: sprIndicator->color = completedColor; return;
    }
    // Each known state returns above, so this is reached just for a value outside the enumeration,
    // which is stored but leaves the colour unchanged.
    A::Error("Unknown level progress indicator state.");
}

void LevelProgressView::SetActiveIndicator(int index) {
    if (!HasIndicator(index)) return;
    // Clears what an earlier index left: with five dots, index 2 gives two completed, one active
    // and two closed.
    ResetIndicators();
    for (int i = 0; i < index; ++i) SetIndicator(i, LevelIndicatorState::Completed);
    SetIndicator(index, LevelIndicatorState::Active);
}

void LevelProgressView::SetIndicator(int index, LevelIndicatorState state) {
    if (HasIndicator(index)) indicators[index]->SetState(state);
}

void LevelProgressView::ResetIndicators() {
    for (LevelProgressIndicator* indicator : indicators) indicator->SetState(LevelIndicatorState::Closed);
}

}  // namespace Brackwater
