/*
 * Fades a view's container. `Hide` leaves out `ScreenView::Hide`, which would deactivate the view
 * before the fade could be seen.
 */
#include "ui/kit/pattern/FadingView.h"

namespace Brackwater {

void FadingView::Show() {
    ScreenView::Show();
    _tweenAlpha = DoAlpha(*container, 0, 1, fadeSeconds).SetEase(showEase);
}

void FadingView::Hide() {
    RemoveHandlers();
    _tweenAlpha =
        DoAlpha(*container, 0, fadeSeconds).SetEase(hideEase).OnComplete({this, [this] { SetActive(false); }});
}

}  // namespace Brackwater
