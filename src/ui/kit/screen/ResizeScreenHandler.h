#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Watches the screen's size, and tells the views its size in UI units in the first frame and after every change.
class ResizeScreenHandler : public Component {
public:
    /// The size, and the width against that of the reference screen.
    Event<Vec2, float> EventResized;

    int defaultScreenWidth = 828;
    int defaultScreenHeight = 1792;

    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    float Scale() const { return _scale; }

    /// Subscribes without calling.
    void OnResizeEvent(Callback<Vec2, float> callback) { EventResized.Add(std::move(callback)); }

    void OnCreate() override { _size = {defaultScreenWidth, defaultScreenHeight}; }
    void Start() override;
    void LateUpdate() override;

    DESCRIBE(ResizeScreenHandler, Component, FIELDS(defaultScreenWidth, defaultScreenHeight),
             PROPERTIES(Width, Height, Scale))

private:
    Vec2 _prevPixels{-1};
    Vec2 _size{0};
    float _scale = 0;
};

}  // namespace Brackwater
