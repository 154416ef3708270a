#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace Engine {

class UIScrollView;
class UIWidget;

/// Finds what a touch is on and sends it the messages of `IPointerListener`. Without one the UI takes no input.
class UICamera : public Component {
public:
    /// The one switched on last. May be null.
    static UICamera* Main();

    /// The widget that a touch at the pixel would reach: the frontmost with a touch area or with content to scroll.
    static const UIWidget* WidgetAt(Vec2 pixel);

    /// Something drawn in front of the widget, and not below it in the tree, would take a touch at its middle: a popup
    /// hides it. A widget that is not drawn is not covered.
    static bool IsCovered(const UIWidget& widget);

    /// Between pixels from the bottom left and the places of UI objects.
    static Vec3 ScreenToWorldPoint(Vec2 pixel);
    static Vec2 WorldToScreenPoint(Vec3 point);
    static Vec2 ScreenToLocal(const Object& object, Vec2 pixel) { return object.ToLocal(ScreenToWorldPoint(pixel)); }

    /// The pixel in the middle of the object's widget, or of the object itself if it has none.
    static Vec2 ScreenCenterOf(const Object& object);

    /// The touch that the present message is about.
    static const Touch& CurrentTouch();

    /// For the frame loop.
    static void DispatchInput();

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(UICamera, Component)

private:
    struct Press {
        int touchId = 0;
        Vec2 start;
        Ref<Object> target;
        Ref<UIScrollView> scrollView;
        bool isScrolling = false;
        bool mayClick = true;
    };

    void Begin(const Touch& touch);
    void Move(Press& press, const Touch& touch);
    void End(Press press, const Touch& touch);
    void Hover();
    void TurnWheel();

    std::vector<Press> _presses;
    Ref<Object> _hovered;
    std::optional<Vec2> _hoverPosition;
};

}  // namespace Engine
