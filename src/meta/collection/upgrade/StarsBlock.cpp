/*
 * Lays out a row of stars and fills the first of them with a short punch. Set the total before the
 * active count, because showing or hiding a star also empties it.
 */
#include "meta/collection/upgrade/StarsBlock.h"

#include "engine/tween/Tween.h"

namespace Brackwater {
namespace {

constexpr float Punch = 0.4f;
constexpr float PunchSeconds = 0.4f;
constexpr float PunchElasticity = 0.1f;

}  // namespace

void StarsBlock::SetTotalStars(int count) {
    // Stored before the stars change, because each change recalculates the cell width from it.
    _totalStars = count;
    HideAllStars();
    for (int i = 0; i < std::min(count, AvailableStars()); ++i) ShowStar(i);
}

void StarsBlock::SetActiveStars(int count) {
    _activeStars = count;
    // Emptying the whole row first means that stars already filled punch again too.
    DeactivateAllStars();
    for (int i = 0; i < std::min(count, AvailableStars()); ++i) ActivateStar(i);
}

void StarsBlock::SetStarVisible(int index, bool isVisible) {
    DeactivateStar(index);
    stars[index]->GetObject().SetActive(isVisible);
    grid->cellSize.x = CalculateCellSize();
    grid->Reposition();
}

void StarsBlock::HideAllStars() {
    for (int i = 0; i < AvailableStars(); ++i) HideStar(i);
}

void StarsBlock::ActivateStar(int index) {
    Object& filled = FilledLook(index);
    filled.SetActive(true);
    // Ends a punch still running, so that the new one starts from the resting scale.
    Tween::CompleteAll(&filled);
    Tween::PunchScale(&filled, filled, Vec3(Punch), PunchSeconds, /*vibrato=*/1, PunchElasticity);
}

void StarsBlock::DeactivateStar(int index) {
    Tween::CompleteAll(&FilledLook(index));
    FilledLook(index).SetActive(false);
}

void StarsBlock::DeactivateAllStars() {
    for (int i = 0; i < AvailableStars(); ++i) DeactivateStar(i);
}

float StarsBlock::CalculateCellSize() const {
    // With a default of 110 and a container 400 wide, 5 stars get 80 each, while 3 keep 110. The
    // lower bound of 1 prevents a division by zero.
    return std::min(defaultCellSize, container->Width() / float(std::max(_totalStars, 1)));
}

// It also runs as the block is destroyed, when its stars may be gone.
void StarsBlock::KillAllAnimations() {
    for (const UIWidget* star : stars) {
        if (!star) continue;
        for (Object* look : star->GetObject().Children()) Tween::CompleteAll(look);
    }
}

}  // namespace Brackwater
