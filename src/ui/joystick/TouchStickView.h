#pragma once

#include <optional>

#include "engine/ui/UISprite.h"
#include "engine/ui/input/UITouchArea.h"
#include "framework/delayed/RookDelayed.h"
#include "ui/kit/screen/ResizeScreenHandler.h"
#include "ui/kit/widgets/UIElement.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {

/// A ring and a knob that jump under the finger, follow its drag, and spring back when it lifts. The view's own widget
/// is the touch area.
class TouchStickView : public UIElement, public IPointerListener {
public:
    Event<> EventTouch;
    Event<> EventRelease;

    Ref<Object> container;  // what jumps to the touch
    Ref<UISprite> sprStick;
    Ref<UISprite> sprBackground;
    float maxAlpha = 0.4f;
    float radius = 100;  // the knob's travel

    void Show();
    void Hide();
    void Reset();
    void SetEnable(bool isEnabled);

    /// Fades the ring and the knob alone; the stick still works.
    void SetVisible(bool isVisible);

    /// Each replaces the callback that runs once after the next such event.
    TouchStickView& OnTouch(Action callback);
    TouchStickView& OnRelease(Action callback);

    void UpdateValue(Vec3 point) { _stickPosition = Vec2(point) / radius; }
    Vec2 StickPosition() const { return _stickPosition; }

    /// Lets go, and glides back to the resting place.
    void ResetJoystickPosition();

    /// At most 1 long.
    Vec2 Direction() const { return _axis; }
    float Angle() const { return glm::degrees(std::atan2(_axis.y, _axis.x)); }
    float Distance() const { return _dist / radius; }
    bool IsTouched() const { return _isTouched; }
    bool IsVisible() const { return _isVisible; }

    /// The resting height, as a fraction of the screen's.
    float StickOffset() const { return _stickOffset; }
    void SetStickOffset(float offset) { _stickOffset = offset; }

    void Start() override;
    void Update() override;
    void OnPress(bool isDown) override;
    void OnDrag(Vec2 pixels) override;

    DESCRIBE(TouchStickView, UIElement, FIELDS(container, sprStick, sprBackground, maxAlpha, radius, _stickOffset),
             PROPERTIES(Direction, Angle, Distance, IsTouched, IsVisible), INJECT(_resizeScreenHandler))

private:
    void Press();
    void Release();
    bool IsOwnTouch() const;
    void PlaceKnob(Vec2 toward);
    void Fade(float alpha, float seconds, Ease ease);

    Ref<ResizeScreenHandler> _resizeScreenHandler;  // set from the first frame on
    float _stickOffset = 0.2f;
    Action _touchCallback;
    Action _releaseCallback;
    std::optional<int> _currentTouchID;
    Vec2 _deltaPos;
    Vec2 _axis;
    Vec2 _stickPosition;
    float _dist = 0;
    bool _isTouched = false;
    bool _isVisible = false;
    bool _isEnabled = true;
    DelayedCall _delayedShow;
    TweenSlot _tweenTotalAlpha;
    TweenSlot _tweenStick;
    TweenSlot _tweenBackground;
    TweenSlot _tweenPosition;
};

}  // namespace Brackwater
