#pragma once

#include "engine/ui/input/UITouchArea.h"

namespace Engine {

/// Sets a value by where its widget is touched, from 0 at the left to 1 at the right. It needs a touch area.
class UISlider : public Component, public IPointerListener {
public:
    Ref<Object> thumb;  // a child that shows the value

    float Value() const { return value; }
    void SetValue(float newValue);

    void Start() override { SetValue(value); }
    void OnPress(bool isDown) override;
    void OnDrag(Vec2) override { FollowTouch(); }

    DESCRIBE(UISlider, Component, FIELDS(thumb, value))

private:
    Rect Track() const;
    void FollowTouch();

    float value = 0;
};

}  // namespace Engine
