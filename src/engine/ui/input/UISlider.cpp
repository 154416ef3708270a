/*
 * Turns the current touch into a share of the widget's width and moves the thumb there.
 */
#include "engine/ui/input/UISlider.h"

#include "engine/ui/UIWidget.h"
#include "engine/ui/input/UICamera.h"

namespace Engine {

void UISlider::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (thumb) thumb->SetLocalPosition({Track().At({value, 0.5f}), 0});
}

void UISlider::OnPress(bool isDown) {
    if (isDown) FollowTouch();
}

Rect UISlider::Track() const {
    const auto* widget = GetComponent<UIWidget>();
    return widget ? widget->LocalRect() : Rect();
}

void UISlider::FollowTouch() {
    const Rect track = Track();
    // An empty track has no width to divide by.
    if (track.IsEmpty()) return;
    const Vec2 point = UICamera::ScreenToLocal(GetObject(), UICamera::CurrentTouch().position);
    // On a track from -100 to 100, a touch at 50 gives 0.75.
    SetValue((point.x - track.min.x) / track.Size().x);
}

}  // namespace Engine
