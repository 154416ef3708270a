#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/frame/View.h"

namespace Engine {

/// Shows the world on the whole screen, looking along its object's z.
class Camera : public Component {
public:
    float fieldOfView = 60;  // degrees from top to bottom; more on a screen so narrow that it would cut the sides off
    float nearClip = 1;
    float farClip = 300;
    Color backgroundColor = Color::Rgb(0x9FDCFF);  // the top of the sky; its foot has the fog's colour

    /// The camera that the scene is drawn with: of those that are on, the one switched on last. May be null.
    static Camera* Main();

    View GetView() const;
    Mat4 ViewProjection() const { return GetView().ViewProjection(); }

    /// From the camera through a pixel, counted from the bottom left.
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// x and y run from 0 to 1 from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;

    /// The same, with x and y in pixels.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// Half the width and height of what a camera with a field of view of `degrees` shows one unit ahead, on the
    /// present screen.
    static Vec2 HalfExtentOf(float degrees);

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Camera, Component, FIELDS(fieldOfView, nearClip, farClip, backgroundColor))

private:
    Vec2 HalfExtent() const { return HalfExtentOf(fieldOfView); }
};

}  // namespace Engine
