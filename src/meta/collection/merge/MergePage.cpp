/*
 * Fades and scales a page in one sequence, with its object switched on before the way in and off
 * after the way out.
 */
#include "meta/collection/merge/MergePage.h"

#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float HiddenScale = 0.001f;

}  // namespace

void MergePage::SetShown(bool isShown, float duration) {
    // A duration of 0 passes even when the state is unchanged, so a page that has never been shown
    // can still be put into its hidden look.
    if (std::exchange(_isShown, isShown) == isShown && duration > 0) return;
    if (isShown) SetActive(true);

    const float alpha = isShown ? 1 : 0;
    // A reversal halfway takes only its share of the time: from alpha 0.5, a duration of 0.3 gives
    // 0.15 seconds.
    const float seconds = duration * std::abs(alpha - Alpha());
    _tween = Tween::Sequence(this)
                 .Append(DoAlpha(*this, alpha, seconds).SetEase(Ease::OutCubic))
                 .Join(DoScale(*this, Vec3(isShown ? 1 : HiddenScale), seconds))
                 .OnComplete([this] { SetActive(_isShown); });
    if (duration <= 0) _tween.Complete();
}

}  // namespace Brackwater
