/*
 * Places the bars from the view's height and the safe area, and switches the view together with
 * its handlers. Positions count from the view's centre, hence the half heights.
 */
#include "ui/kit/pattern/ScreenView.h"

#include "framework/inject/RookInject.h"
#include "ui/kit/screen/ScreenHelper.h"

namespace Brackwater {
namespace {

constexpr float TopBarLift = 10;
constexpr float BottomBarDrop = 20;

}  // namespace

void ScreenView::OnCreate() {
    RookInject::Inject(this);
    if (_resizeScreenHandler) _resizeScreenHandler->EventResized.Add(this, &ScreenView::UpdateVisual);
    // The qualified call runs this layout alone, so no override runs before its own class has
    // finished `OnCreate`.
    ScreenView::UpdateVisual();
}

void ScreenView::Show() {
    AddHandlers();
    SetActive(true);
}

void ScreenView::Hide() {
    RemoveHandlers();
    SetActive(false);
}

void ScreenView::UpdateVisual() {
    if (top) top->GetObject().SetLocalPosition(TopShownPosition());
    if (bottom) bottom->GetObject().SetLocalPosition(BottomShownPosition());
}

Vec3 ScreenView::TopShownPosition() const {
    const ScreenHelper* screen = ScreenHelper::Instance();
    // A bar 200 high in a view 1812 high, with no safe offset, rests at 806 + 10 = 816; its upper
    // edge is at 916, 10 beyond the view's.
    return {0, (Widget().Height() - top->Height()) / 2 + TopBarLift - (screen ? screen->TopSafeOffset() : 0), 0};
}

Vec3 ScreenView::TopHiddenPosition() const {
    return {0, (Widget().Height() + top->Height()) / 2, 0};
}

Vec3 ScreenView::BottomShownPosition() const {
    const ScreenHelper* screen = ScreenHelper::Instance();
    return {0, (bottom->Height() - Widget().Height()) / 2 - BottomBarDrop + (screen ? screen->BottomSafeOffset() : 0),
            0};
}

Vec3 ScreenView::BottomHiddenPosition() const {
    return {0, -(Widget().Height() + bottom->Height()) / 2, 0};
}

}  // namespace Brackwater
