#pragma once

#include <limits>
#include <optional>

#include "engine/ui/UIPanel.h"

namespace Brackwater {

/// What the widget covers on the screen, in UI units from its centre, however it is scaled or turned.
inline Rect OnScreen(const UIWidget& widget) {
    const Object& root = UIRoot::Main()->GetObject();
    const Rect local = widget.LocalRect();
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point(root.ToLocal(widget.GetObject().ToWorld(Vec3(corner, 0))));
        covered = covered.Union({point, point});
    }
    return covered;
}

inline Rect OnScreen(const Object& object) {
    return OnScreen(*object.GetComponent<UIWidget>());
}

/// What the visible widgets of the tree cover together.
inline Rect Extent(Object& tree) {
    std::optional<Rect> extent;
    tree.Visit(
        [&](Object& object) {
            const auto* widget = object.GetComponent<UIWidget>();
            if (!widget || !widget->IsVisible() || widget->Size() == Vec2()) return;
            extent = extent ? extent->Union(OnScreen(*widget)) : OnScreen(*widget);
        },
        Include::Active);
    return extent.value_or(Rect{});
}

inline bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace Brackwater
