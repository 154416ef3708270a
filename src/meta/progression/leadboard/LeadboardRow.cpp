/*
 * Fills a leaderboard line and fades its two arrows, keeping the tweens in _tweenUp and
 * _tweenDown.
 */
#include "meta/progression/leadboard/LeadboardRow.h"

#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {

void LeadboardRow::SetPlayer(const std::string& name, const std::string& flag, bool isHighlighted) {
    lblName->SetText(name);
    sprFlag->SetSpriteName(flag);
    sprHighlight->GetObject().SetActive(isHighlighted);
}

// Works at once, without a fade. The tweens are killed first so that none goes on with a hidden
// arrow.
void LeadboardRow::HideIndicators() {
    _tweenUp.Kill();
    _tweenDown.Kill();
    sprUp->GetObject().SetActive(false);
    sprDown->GetObject().SetActive(false);
}

Tween LeadboardRow::FadeIndicator(UIWidget& arrow, bool state) {
    return state ? FadeIn(arrow) : FadeOut(arrow).SetEase(Ease::OutSine);
}

}  // namespace Brackwater
