#pragma once

#include "engine/ui/UIWidget.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The base of every view, and of everything else of the game's that acts as a widget. Its object carries a widget.
class UIElement : public Component {
public:
    UIWidget& Widget() const;

    float Alpha() const { return Widget().Alpha(); }
    void SetAlpha(float alpha) { Widget().SetAlpha(alpha); }

    /// What was last given to `SetActive`, even if the object has been switched by other means since.
    bool Active() const { return _active; }
    void SetActive(bool isActive);

    /// Puts the element under the target, and pins its sides at whole-unit offsets (x right, y up) from the target's.
    void SetAnchor(Object& target, float left, float top, float right, float bottom);

    /// The same for a widget that keeps its size and is centred on `center`. Each side counts from a fraction of the
    /// target: 0 is its left or bottom edge, 1 its right or top edge.
    void SetAnchor(Object& target, Vec2 center, float left, float top, float right, float bottom);

    DESCRIBE(UIElement, Component, PROPERTIES(Alpha, Active))

private:
    void Pin(Object& target, const Rect& offsets, Vec4 area);

    mutable Ref<UIWidget> _widget;
    bool _active = true;
};

}  // namespace Brackwater
