/*
 * Slides the two bars in and out while the whole lobby fades, and passes the buttons' events on to
 * the view's own. The controller listens to those events and never touches the tweens.
 */
#include "ui/shell/lobby/LobbyView.h"

#include "ui/kit/NumberText.h"

namespace Brackwater {
namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void LobbyView::OnCreate() {
    ScreenView::OnCreate();
    Forward(*btnSettings, EventSettings);
    Forward(btnStart->EventDown, EventStartGame);
    Forward(*btnCheat, EventCheat);
}

void LobbyView::SetCurrentLevel(int level) {
    _currentLevel = level;
    lblLevel->SetText(NumberedText("lobby_level", level));
}

void LobbyView::Show() {
    // Touch returns only when the bottom bar's slide completes, so a press cannot start the fight
    // while the button is still moving.
    btnStart->SetTouchable(false);
    ScreenView::Show();
    _tweenBottom = DoPosition(*bottom, BottomHiddenPosition(), BottomShownPosition(), SlideSeconds)
                       .SetEase(Ease::OutCubic)
                       .OnComplete([this] { btnStart->SetTouchable(true); });
    _tweenTop = DoPosition(*top, TopHiddenPosition(), TopShownPosition(), SlideSeconds).SetEase(Ease::OutCubic);
    _tweenAlpha = FadeIn(*this, SlideSeconds);
}

void LobbyView::Hide() {
    RemoveHandlers();
    // The slides out name no start position, so a hide in the middle of a show begins wherever the
    // bars are.
    _tweenBottom = DoPosition(*bottom, BottomHiddenPosition(), SlideSeconds).SetEase(Ease::OutCubic);
    _tweenTop = DoPosition(*top, TopHiddenPosition(), SlideSeconds).SetEase(Ease::OutCubic);
    _tweenAlpha = FadeOut(*this, SlideSeconds).SetEase(Ease::OutCubic);
}

void LobbyView::FadeIntoPlay() {
    _tweenAlpha = FadeOut(*this, IntoPlayFadeSeconds).SetEase(Ease::OutCubic);
}

}  // namespace Brackwater
