#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Makes its object's widget take touches, and so shield what lies behind it. Disabled, it lets them through.
class UITouchArea : public Component {
public:
    Vec2 padding;  // UI units by which the area reaches beyond the widget on each side

    DESCRIBE(UITouchArea, Component, FIELDS(padding))
};

/// For a component that hears what happens to the touch area on its object. It hears nothing while it is switched off,
/// not even the end of a press. `UICamera::CurrentTouch` is the touch that a message is about.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isDown*/) {}

    /// Follows the release of a touch that stayed about where it began.
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*pixels*/) {}
};

}  // namespace Engine
