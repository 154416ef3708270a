#include "meta/collection/upgrade/StarsBlock.h"

#include "engine/tween/Tween.h"

namespace Brackwater {
namespace {

constexpr float Punch = 0.4f;
constexpr float PunchSeconds = 0.4f;
constexpr float PunchElasticity = 0.1f;

}  // namespace

void StarsBlock::SetTotalStars(int count) {
    _totalStars = count;
    SetActiveStars(0);
    for (int i = 0; i < AvailableStars(); ++i) stars[i]->GetObject().SetActive(i < count);
    grid->cellSize.x = std::min(defaultCellSize, container->Width() / float(std::max(count, 1)));
    grid->Reposition();
}

void StarsBlock::SetActiveStars(int count) {
    _activeStars = count;
    KillAllAnimations();
    for (int i = 0; i < AvailableStars(); ++i) {
        Object& filled = *stars[i]->GetObject().Children().front();
        filled.SetActive(i < count);
        if (i < count) Tween::PunchScale(this, filled, Vec3(Punch), PunchSeconds, /*vibrato=*/1, PunchElasticity);
    }
}

void StarsBlock::KillAllAnimations() {
    Tween::CompleteAll(this);
}

}  // namespace Brackwater
