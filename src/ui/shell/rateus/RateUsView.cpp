/*
 * Builds the row of stars from a prefab and keeps the rating in the stars alone: a tap sets which
 * are lit, and the rate button counts them when it is clicked. The smile is a separate show of
 * three tweens, started from outside.
 */
#include "ui/shell/rateus/RateUsView.h"

#include "engine/core/Instantiate.h"

namespace Brackwater {
namespace {

constexpr int StarCount = 5;
constexpr float SmileStartY = 90;
constexpr float SmileEndY = 500;
constexpr float SmileFlightSeconds = 1.5f;

}  // namespace

void RateUsView::OnCreate() {
    PopupView::OnCreate();
    Forward(*btnMaybeLater, EventMaybeLater);
    Hook(btnRate->EventClick, this, [this] { EventRate(GetStarsAmount()); });
    for (int index = 0; index < StarCount; ++index) {
        StarButton& star = Instantiate(*starButtonPrefab, &container->GetObject());
        // Centres the row on the container: at an interval of 86 the stars stand at -172, -86, 0,
        // 86 and 172.
        star.GetObject().SetLocalPosition({(float(index) - float(StarCount - 1) / 2) * interval, 0, 0});
        star.SetIndex(index);
        Hook(star.EventClick, this, &RateUsView::StarTapHandler);
        _stars.push_back(&star);
    }
}

void RateUsView::Show() {
    btnRate->SetVisible(true);
    PopupView::Show();
}

void RateUsView::StarTapHandler(int index) {
    // Index 2 lights stars 0, 1 and 2, a rating of 3, and -1 lights none.
    for (StarButton* star : _stars) star->SetActivity(star->Index() <= index);
}

int RateUsView::GetStarsAmount() const {
    return int(std::ranges::count_if(_stars, &StarButton::IsSelected));
}

void RateUsView::ShowMaybeLaterButton(bool isVisible) {
    _tweenMaybeLater = isVisible ? FadeIn(*btnMaybeLater) : FadeOut(*btnMaybeLater).SetEase(Ease::OutSine);
}

void RateUsView::SpawnSmile(int rating) {
    if (rating < 0 || rating >= std::ssize(ratingSmiles)) return;
    sprSmile->SetSpriteName(ratingSmiles[rating]);
    _tweenSmileAlpha = FadeIn(*sprSmile).SetEase(Ease::OutBack);
    _tweenSmileScale = DoScale(*sprSmile, Vec3(0), Vec3(1), UIFadeSeconds).SetEase(Ease::OutBack);
    // The flight waits until the fade-in is over, since its end reuses the alpha slot for the
    // fade-out.
    _tweenSmilePosition = DoPosition(*sprSmile, {0, SmileStartY, 0}, {0, SmileEndY, 0}, SmileFlightSeconds)
                              .SetDelay(UIFadeSeconds)
                              .SetEase(Ease::InSine)
                              .OnComplete([this] { _tweenSmileAlpha = FadeOut(*sprSmile); });
}

}  // namespace Brackwater
