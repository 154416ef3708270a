/*
 * Runs one label's life: Spawn places it and starts its tweens, UpdateLogic raises it and counts
 * its time down, and Hide fades it. It stays visible until the fade completes, so it can be
 * stepped or taken over meanwhile.
 */
#include "ui/overlays/labels/FlyingLabel.h"

#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float ScreenMargin = 32;

/// The height of a line of text, outline included, in font sizes.
constexpr float LineHeight = 1.25f;

}  // namespace

void FlyingLabel::SetValue(int value) {
    _value = value;
    SetCaption(fmt::format("{}{}{}", prefix, value, postfix));
}

void FlyingLabel::Spawn(Vec3 worldPosition) {
    _worldPosition = worldPosition;
    GetObject().SetLocalPosition(ConvertToUICoordinates(worldPosition));
    // Kept apart from the position, which changes as the label rises or is lifted.
    _spawnPoint = GetObject().LocalPosition();
    KeepTextOnScreen();
    SetActive(true);
    Show();
}

void FlyingLabel::Show() {
    _isVisible = true;
    _isFree = false;
    _lifeTime = initialLifeTime;
    _risingSpeed = flyingSpeed;
    _fadeSeconds = 0;
    _tweenAlpha = DoAlpha(Label(), 0, 1, FadeInSeconds).SetEase(Ease::OutCirc);
    _tweenScale = DoScale(Label(), Vec3(0), Vec3(1), UIFadeSeconds).SetEase(Ease::OutBack);
}

void FlyingLabel::Hide(float fadeSeconds) {
    // A repeated call must not restart the fade. During a fade of 1 second, Hide(1) is ignored but
    // Hide(0.3) replaces it.
    if (_isFree && _fadeSeconds > 0 && _fadeSeconds <= fadeSeconds) return;
    _isFree = true;
    _fadeSeconds = fadeSeconds;
    _tweenAlpha = DoAlpha(Label(), 0, fadeSeconds).SetEase(Ease::InCubic).OnComplete([this] {
        SetActive(false);
        _isVisible = false;
    });
}

void FlyingLabel::UpdateLogic(float dt) {
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Axis::Up * (dt * _risingSpeed));
    _lifeTime -= dt;
    // The time running out does not stop the rise; the label goes on moving while it fades.
    if (_lifeTime <= 0 && !_isFree) Hide();
}

Rect FlyingLabel::TextRectAt(Vec2 point) const {
    const UILabel& text = Label();
    // Text on a child object may have been shifted by KeepTextOnScreen, so the child's position
    // counts.
    const Vec2 offset = &text.GetObject() == &GetObject() ? Vec2(0) : Vec2(text.GetObject().LocalPosition());
    // Caps the height at one line: at font size 32, a label 100 high counts as 40.
    const Vec2 half = Vec2(text.Width(), std::min(text.Height(), text.fontSize * LineHeight)) / 2.0f;
    return {point + offset - half, point + offset + half};
}

void FlyingLabel::Lift(float units) {
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Axis::Up * units);
}

UILabel& FlyingLabel::Label() const {
    if (!_label) _label = GetComponentInChildren<UILabel>(Include::Inactive);
    return *_label;
}

void FlyingLabel::KeepTextOnScreen() {
    Object& text = Label().GetObject();
    // Text on the label's own object cannot be shifted without moving the label.
    if (&text == &GetObject()) return;
    const float x = GetObject().LocalPosition().x;
    const float reach = std::max((UISize().x - Label().Width()) / 2 - ScreenMargin, 0.0f);
    // On a screen 1000 wide, text 200 wide has a reach of 368; at x 450 the child goes to -82,
    // which puts the text at 368. Text too wide for the screen has reach 0 and is centred. The
    // offset is set, not added, so a reused label keeps no old shift.
    text.SetLocalPosition({std::clamp(x, -reach, reach) - x, text.LocalPosition().y, 0});
}

}  // namespace Brackwater
