#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Pivot.h"

namespace Engine {

class UIWidget;

/// Slides its object, with the content below it, inside the widget of its parent: the window, usually a clipping panel.
///
/// A drag anywhere in the window scrolls it, also one that begins on a button. It coasts after the release, and springs
/// back from beyond its ends. Code may move the object freely.
class UIScrollView : public Component {
public:
    bool horizontal = false;
    Pivot contentPivot = Pivot::TopLeft;  // the end that it starts at, and that short content clings to
    float padding = 0;                    // free room before and after the content

    /// The scroll view that the widget is the window of, and the nearest one whose window the widget is or lies in.
    static UIScrollView* Inside(const UIWidget& window);
    static UIScrollView* Around(const UIWidget& widget);

    /// Goes to the start at once.
    void ResetPosition() { SetScrollPosition(Fractions(contentPivot)[Along()]); }

    /// Comes back within the content at once, after that has changed.
    void UpdatePosition();

    /// 0 shows the bottom or left end, 1 the top or right end.
    float ScrollPosition() const;
    void SetScrollPosition(float fraction);

    /// The nearest local position that stays within the content.
    Vec3 Restrict(Vec3 position) const;

    /// For the `UICamera`. `Catch` tells whether the content was moving fast.
    bool Catch();
    void Drag(Vec2 pixels);
    void Release() { _isHeld = false; }
    void Wheel(float notches);

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    DESCRIBE(UIScrollView, Component, FIELDS(horizontal, contentPivot, padding), PROPERTIES(ScrollPosition),
             METHODS(ResetPosition))

private:
    /// The offsets that show the two ends of the content.
    struct Range {
        float min = 0;
        float max = 0;
    };

    int Along() const { return horizontal ? 0 : 1; }
    Range GetRange() const;
    float Offset() const { return GetObject().LocalPosition()[Along()]; }
    void SetOffset(float offset);
    float Overshoot() const;
    void Stop();
    void Coast(float seconds);

    float _velocity = 0;  // units a second
    float _draggedThisFrame = 0;
    bool _isHeld = false;
    bool _isMoving = false;
};

/// Glides its object to a local position. On a scroll view it stays within the content, and
/// gives way to a touch.
class UISpringPanel : public Component {
public:
    float strength = 8;  // its speed is that many times the remaining way a second

    void SpringTo(Vec3 position) { _target = position; }
    void Stop() { _target.reset(); }

    void Update() override;

    DESCRIBE(UISpringPanel, Component, FIELDS(strength))

private:
    std::optional<Vec3> _target;
};

}  // namespace Engine
