/*
 * Gives views quick access to their widget and places them by anchors. Both SetAnchor forms turn
 * their arguments into a rectangle of offsets and a set of fractions, which Pin applies.
 */
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

UIWidget& UIElement::Widget() const {
    if (!_widget) _widget = GetComponent<UIWidget>();
    return *_widget;
}

void UIElement::SetActive(bool isActive) {
    _active = isActive;
    GetObject().SetActive(isActive);
}

void UIElement::SetAnchor(Object& target, float left, float top, float right, float bottom) {
    Pin(target, {{left, bottom}, {right, top}}, {0, 0, 1, 1});
}

void UIElement::SetAnchor(Object& target, Vec2 center, float left, float top, float right, float bottom) {
    const Vec2 half = Widget().Size() / 2.0f;
    Pin(target, {center - half, center + half}, {left, bottom, right, top});
}

void UIElement::Pin(Object& target, const Rect& offsets, Vec4 area) {
    // The parent is changed only when it differs, and before the anchors are set, since they count
    // from the target.
    if (GetObject().Parent() != &target) GetObject().SetParent(&target, Keep::LocalPose);
    // Top and right count inwards, against the axes, hence the minus signs: a top offset of -20
    // becomes an inset of 20.
    Widget().SetAnchors({.left = float(RoundToInt(offsets.min.x)),
                         .top = float(-RoundToInt(offsets.max.y)),
                         .right = float(-RoundToInt(offsets.max.x)),
                         .bottom = float(RoundToInt(offsets.min.y)),
                         .area = area});
}

}  // namespace Brackwater
