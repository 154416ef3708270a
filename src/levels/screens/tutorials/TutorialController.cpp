/*
 * Loops a hand through fade in, drag and fade out, each tween starting the next when it completes.
 * All three sit in _tweenHand, so killing that one slot ends the loop.
 */
#include "levels/screens/tutorials/TutorialController.h"

#include "ui/kit/screen/UISpace.h"

namespace Brackwater {
namespace {

constexpr float DragSeconds = 2;

}  // namespace

void TutorialView::LaunchTutorial() {
    HandPivot->GetObject().SetPosition(_startPosition);
    const auto lift = [this] {
        _tweenHand = DoAlpha(*HandPivot, 0, UIFadeSeconds)
                         .SetEase(Ease::OutSine)
                         .OnComplete({this, &TutorialView::LaunchTutorial});
    };
    // Runs when the fade in ends, so it reads the finish position of that moment. lift is copied
    // because LaunchTutorial has returned by then.
    const auto drag = [this, lift] {
        _tweenHand = DoPosition(*HandPivot, _finishPosition, DragSeconds).SetEase(Ease::InOutSine).OnComplete(lift);
    };
    _tweenHand = DoAlpha(*HandPivot, 0, 1, UIFadeSeconds).SetEase(Ease::InSine).OnComplete(drag);
}

void TutorialView::Hide() {
    _tweenHand.Kill();
    FadingView::Hide();
}

void TutorialController::SetFinishPosition(Vec3 fieldPosition) {
    View().SetFinishPosition(ConvertToUICoordinates(fieldPosition));
}

}  // namespace Brackwater
