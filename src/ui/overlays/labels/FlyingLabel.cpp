#include "ui/overlays/labels/FlyingLabel.h"

#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 1;
constexpr float ScreenMargin = 32;

}  // namespace

void FlyingLabel::SetValue(int value) {
    _value = value;
    SetCaption(fmt::format("{}{}{}", prefix, value, postfix));
}

void FlyingLabel::Spawn(Vec3 worldPosition) {
    _worldPosition = worldPosition;
    GetObject().SetLocalPosition(ConvertToUICoordinates(worldPosition));
    KeepTextOnScreen();
    SetActive(true);
    Show();
}

void FlyingLabel::Show() {
    _isVisible = true;
    _isFree = false;
    _lifeTime = initialLifeTime;
    _tweenAlpha = DoAlpha(Label(), 0, 1, FadeInSeconds).SetEase(Ease::OutCirc);
    _tweenScale = DoScale(Label(), Vec3(0), Vec3(1), UIFadeSeconds).SetEase(Ease::OutBack);
}

void FlyingLabel::Hide() {
    _isFree = true;
    _tweenAlpha = DoAlpha(Label(), 0, FadeOutSeconds).SetEase(Ease::InCubic).OnComplete([this] {
        SetActive(false);
        _isVisible = false;
    });
}

void FlyingLabel::UpdateLogic(float dt) {
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Axis::Up * (dt * flyingSpeed));
    _lifeTime -= dt;
    if (_lifeTime <= 0 && !_isFree) Hide();
}

UILabel& FlyingLabel::Label() const {
    if (!_label) _label = GetComponentInChildren<UILabel>(Include::Inactive);
    return *_label;
}

void FlyingLabel::KeepTextOnScreen() {
    Object& text = Label().GetObject();
    if (&text == &GetObject()) return;
    const float x = GetObject().LocalPosition().x;
    const float reach = std::max((UISize().x - Label().Width()) / 2 - ScreenMargin, 0.0f);
    text.SetLocalPosition({std::clamp(x, -reach, reach) - x, text.LocalPosition().y, 0});
}

}  // namespace Brackwater
