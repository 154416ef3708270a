/*
 * Follows one finger at a time and turns its drag into a direction and a distance. Press places
 * the container under the touch and remembers the touch's id, OnDrag moves the knob and sets the
 * axis, and Release forgets the id and sends the view back to rest. After that Update draws the
 * knob in frame by frame. Most of this depends on the injected resize handler, whose width and
 * height give the size of the UI.
 */
#include "ui/joystick/TouchStickView.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/input/UICamera.h"
#include "framework/inject/RookInject.h"

namespace Brackwater {
namespace {

constexpr float HeldAlpha = 0.75f;
constexpr float ReleasedAlpha = 0.1f;
constexpr float ReleaseFadeSeconds = 0.5f;
constexpr float QuickFadeSeconds = 0.1f;
constexpr float ShowDelay = 0.2f;
constexpr float ReturnSeconds = 0.25f;
constexpr float SpringRate = 4;  // per second

}  // namespace

void TouchStickView::Start() {
    RookInject::Inject(this);
    if (!_resizeScreenHandler) return;
    _resizeScreenHandler->EventResized.Add(this, [this] {
        // The resting place depends on the height, so it is worked out again after a resize, but
        // not while a finger holds the stick.
        if (!_isTouched) ResetJoystickPosition();
    });
    sprStick->SetAlpha(maxAlpha);
    sprBackground->SetAlpha(maxAlpha);
    Reset();
}

void TouchStickView::Update() {
    if (_isTouched) return;
    // Takes away a share of the distance each frame: at 0.05 seconds the share is 0.2, and 100
    // becomes 80. The clamp keeps a long frame from carrying the knob past the centre.
    _dist = Lerp(_dist, 0.0f, Clamp01(Time::Delta() * SpringRate));
    PlaceKnob(sprStick->GetObject().LocalPosition());
}

void TouchStickView::Show() {
    if (std::exchange(_isVisible, true)) return;
    ResetJoystickPosition();
    _delayedShow = RookDelayed::Call(this, ShowDelay, &TouchStickView::Fade, 1.0f, QuickFadeSeconds, Ease::OutCubic);
}

void TouchStickView::Hide() {
    if (!std::exchange(_isVisible, false)) return;
    _delayedShow.Kill();
    // A held stick is let go here, so that listeners still get their release. The visible flag is
    // already false, which leaves the fade to the next line.
    if (_isEnabled && _currentTouchID) Release();
    Fade(0, QuickFadeSeconds, Ease::InCubic);
}

void TouchStickView::Reset() {
    _dist = 0;
    _stickPosition = {};
    PlaceKnob({});
    ResetJoystickPosition();
}

void TouchStickView::SetEnable(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) Reset();
}

void TouchStickView::SetVisible(bool isVisible) {
    _tweenStick = DoAlpha(*sprStick, isVisible ? maxAlpha : 0, QuickFadeSeconds);
    _tweenBackground = DoAlpha(*sprBackground, isVisible ? maxAlpha : 0, QuickFadeSeconds);
}

TouchStickView& TouchStickView::OnTouch(Action callback) {
    _touchCallback = std::move(callback);
    return *this;
}

TouchStickView& TouchStickView::OnRelease(Action callback) {
    _releaseCallback = std::move(callback);
    return *this;
}

void TouchStickView::ResetJoystickPosition() {
    if (!_resizeScreenHandler) return;
    _axis = {};
    _isTouched = false;
    // Height is measured from the middle: an offset of 0.2 on a height of 1000 gives -300.
    const Vec3 rest(0, (_stickOffset - 0.5f) * _resizeScreenHandler->Height(), 0);
    _tweenPosition = DoPosition(*this, rest, ReturnSeconds).SetEase(Ease::OutCubic);
}

void TouchStickView::OnPress(bool isDown) {
    if (isDown && _isEnabled && _resizeScreenHandler && !_isTouched) Press();
    if (!isDown && IsOwnTouch()) Release();
}

void TouchStickView::OnDrag(Vec2 pixels) {
    if (!IsOwnTouch()) return;
    // Converts pixels to UI units: with a UI 1080 wide on a screen of 540 pixels, 10 pixels count
    // as 20. The sum itself is not capped, so a finger 150 away with a radius of 100 must come
    // back 50 before the knob moves inwards.
    _deltaPos += pixels * _resizeScreenHandler->Width() / Screen::Size().x;
    _dist = std::min(glm::length(_deltaPos), radius);
    PlaceKnob(_deltaPos);
    _axis = Vec2(sprStick->GetObject().LocalPosition()) / radius;
}

void TouchStickView::Press() {
    _tweenTotalAlpha.Kill();
    // Otherwise the glide to the resting place would go on moving the view under the finger.
    _tweenPosition.Kill();
    const Touch& touch = UICamera::CurrentTouch();
    const Vec2 size(_resizeScreenHandler->Width(), _resizeScreenHandler->Height());
    // A touch at three quarters of the width lies 0.25 right of the middle, which is 250 in a UI
    // 1000 wide.
    container->SetLocalPosition({(touch.position / Screen::Size() - 0.5f) * size, 0});
    _currentTouchID = touch.id;
    _isTouched = true;
    _deltaPos = {};
    if (_isVisible) Fade(HeldAlpha, UIFadeSeconds, Ease::OutCubic);
    EventTouch();
    _touchCallback.CallOnce();
}

void TouchStickView::Release() {
    _currentTouchID.reset();
    // Clears the axis but not the distance, so listeners read no direction while the knob is still
    // springing back.
    ResetJoystickPosition();
    if (_isVisible) Fade(ReleasedAlpha, ReleaseFadeSeconds, Ease::InCubic);
    EventRelease();
    _releaseCallback.CallOnce();
}

bool TouchStickView::IsOwnTouch() const {
    // With no touch held the id is empty and equals no touch.
    return _isEnabled && _currentTouchID == UICamera::CurrentTouch().id;
}

void TouchStickView::PlaceKnob(Vec2 toward) {
    // Only the direction of the argument counts; the length comes from the stored distance. Toward
    // (30, 40) with a distance of 10, the knob lands at (6, 8).
    sprStick->GetObject().SetLocalPosition(Normalized({toward, 0}) * _dist);
}

void TouchStickView::Fade(float alpha, float seconds, Ease ease) {
    _tweenTotalAlpha = DoAlpha(*this, alpha, seconds).SetEase(ease);
}

}  // namespace Brackwater
