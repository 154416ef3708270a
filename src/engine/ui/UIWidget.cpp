/*
 * Computes a widget's rectangle and keeps anchored widgets in place inside the widget above them.
 * LayOut walks the subtree, and ApplyAnchors turns margins into a size and a local position. Each
 * widget remembers the frame it was last fitted to and skips the work while that stays the same,
 * so whatever changes a size or an anchor must clear it first.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/input/UICamera.h"

namespace Engine {
namespace {

// Tests for presence and not for value, so a side's own margin of 0 still wins over the common
// one.
std::optional<float> Either(std::optional<float> first, std::optional<float> second) {
    return first ? first : second;
}

}  // namespace

void UIWidget::SetSize(Vec2 newSize) {
    newSize = glm::max(newSize, 0.0f);
    if (size == newSize) return;
    size = newSize;
    // Without this the unchanged frame would stop ApplyAnchors, and a widget pinned by its right
    // side would keep a position that was computed from the old size.
    _frame.reset();
    LayOut();
}

Rect UIWidget::LocalRect() const {
    const Vec2 extent = Size();
    const Vec2 corner = -extent * Fractions(pivot);
    return {corner, corner + extent};
}

UIAnchors UIWidget::Anchors() const {
    return {Either(left, stretch), Either(top, stretch), Either(right, stretch), Either(bottom, stretch), area};
}

void UIWidget::SetAnchors(const UIAnchors& anchors) {
    stretch.reset();
    left = anchors.left;
    top = anchors.top;
    right = anchors.right;
    bottom = anchors.bottom;
    area = anchors.area;
    _frame.reset();
    LayOut();
}

UIWidget* UIWidget::ParentWidget() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<UIWidget>() : nullptr;
}

bool UIWidget::IsVisible() const {
    float opacity = 1;
    for (const UIWidget* widget = this; widget; widget = widget->ParentWidget()) opacity *= widget->alpha;
    return IsActiveAndEnabled() && opacity > InvisibleAlpha && GetComponentInParent<UIRoot>();
}

void UIWidget::OnCreate() {
    // Skipped where a layout from above has already reached this widget.
    if (!_isLaidOut) LayOut();
}

void UIWidget::LayOut() {
    GetObject().Visit([](Object& object) {
        if (auto* widget = object.GetComponent<UIWidget>()) widget->ApplyAnchors();
    });
}

void UIWidget::ApplyAnchors() {
    _isLaidOut = true;
    if (!stretch && !left && !top && !right && !bottom) return;
    const UIWidget* parent = ParentWidget();
    if (!parent) return;
    const Rect frame = FrameIn(*parent);
    // Stores the new frame and compares the old one in a single step. An empty _frame equals no
    // rectangle, so the first pass goes through.
    if (std::exchange(_frame, frame) == frame) return;

    const std::array lowMargins{Either(left, stretch), Either(bottom, stretch)};
    const std::array highMargins{Either(right, stretch), Either(top, stretch)};
    Vec2 extent = Size();
    Vec3 position = GetObject().LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const auto low = lowMargins[axis];
        const auto high = highMargins[axis];
        if (!low && !high) continue;
        if (low && high) {
            // Two margins override any size set on this axis. Margins wider than the frame give 0,
            // not a negative size.
            extent[axis] = std::max(frame.Size()[axis] - *low - *high, 0.0f);
            size = extent;
        }
        // In a frame from -100 to 100, a right margin of 10 on a widget 40 wide gives a start of
        // 100 - 10 - 40 = 50, and a centred pivot then puts the object at 70.
        const float start = low ? frame.min[axis] + *low : frame.max[axis] - *high - extent[axis];
        position[axis] = start + extent[axis] * Fractions(pivot)[axis];
    }
    GetObject().SetLocalPosition(position);
}

Rect UIWidget::FrameIn(const UIWidget& parent) const {
    Rect whole = parent.LocalRect();
    if (safeArea && GetComponentInParent<UIRoot>()) {
        const auto inParent = [&](Vec2 pixel) { return UICamera::ScreenToLocal(parent.GetObject(), pixel); };
        const Rect safe = whole.Intersection({inParent(Screen::SafeArea().min), inParent(Screen::SafeArea().max)});
        // Where the safe area misses the parent altogether, the parent's full rectangle is kept.
        if (!safe.IsEmpty()) whole = safe;
    }
    return {whole.At({area.x, area.y}), whole.At({area.z, area.w})};
}

}  // namespace Engine
