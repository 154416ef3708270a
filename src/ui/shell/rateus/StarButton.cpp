/*
 * Passes a click on with the star's index and animates the star between lit and out; the owner
 * decides which stars are lit.
 */
#include "ui/shell/rateus/StarButton.h"

#include "ui/kit/widgets/UIButtonTrigger.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {

void StarButton::OnCreate() {
    GetComponent<UIButtonTrigger>()->EventClick.Add(this, [this] { EventClick(_index); });
}

void StarButton::SetActivity(bool isSelected) {
    // A star already in the wanted state starts no tween, so a tap animates just the stars that
    // change.
    if (std::exchange(_isSelected, isSelected) == isSelected) return;
    const float end = isSelected ? 1 : 0;
    sprStar->GetObject().SetActive(true);
    _tweenAlpha = DoAlpha(*sprStar, 1 - end, end, UIFadeSeconds).SetEase(Ease::OutBack);
    _tweenScale = DoScale(*sprStar, Vec3(1 - end), Vec3(end), UIFadeSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        sprStar->GetObject().SetActive(_isSelected);
    });
}

}  // namespace Brackwater
