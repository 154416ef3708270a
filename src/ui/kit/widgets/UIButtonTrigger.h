#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/input/UITouchArea.h"
#include "ui/kit/widgets/PreloaderView.h"

namespace Brackwater {

/// The game's button. It turns the touches on its object into events, shrinks while it is held, and has a disabled, a
/// loading and a rewarded look. Every part that it names is optional.
class UIButtonTrigger : public UIElement, public IPointerListener {
public:
    Event<> EventOver;
    Event<> EventOut;
    Event<> EventDown;
    Event<> EventUp;
    Event<> EventClick;

    float activeAlpha = 1;
    float disabledAlpha = 0.5f;
    bool isAnimate = true;
    Ref<UILabel> label;
    Ref<PreloaderView> preloader;  // stands in for the icon while loading
    Ref<UIWidget> icon;
    Ref<Object> nonRVstuff;
    Ref<Object> RVstuff;

    /// A disabled button is dimmed and raises no event, but still shields what lies behind it.
    bool IsDisabled() const { return _isDisabled; }
    void SetDisabled(bool isDisabled);

    bool IsLoading() const { return _isLoading; }
    void SetLoading(bool isLoading);

    bool IsRewarded() const { return _isRewarded; }
    void SetRewarded(bool isRewarded);

    /// Switches the touch area: without it the button looks the same, and touches pass through.
    bool IsTouchable() const;
    void SetTouchable(bool isTouchable);

    float Scale() const { return GetObject().LocalScale().x; }
    void SetScale(float scale) { GetObject().SetLocalScale(scale); }

    std::string Caption() const { return label ? label->Text() : std::string(); }
    void SetCaption(std::string caption);

    /// Switches the button on and fades it in, or fades it out and switches it off.
    void Fade(bool isVisible, float delay = 0);

    /// The same at once, ending any fade.
    void SetVisible(bool isVisible);

    void UpdateVisual();

    void OnHover(bool isOver) override;
    void OnPress(bool isDown) override;
    void OnClick() override;
    void OnDisable() override;

    DESCRIBE(UIButtonTrigger, UIElement,
             FIELDS(activeAlpha, disabledAlpha, isAnimate, label, preloader, icon, nonRVstuff, RVstuff),
             PROPERTIES(IsDisabled, IsLoading, IsRewarded, IsTouchable, Scale, Caption))

private:
    void Press(bool isDown);

    TweenSlot _tweenScale;
    TweenSlot _tweenAlpha;
    bool _isShrunk = false;
    bool _isDisabled = false;
    bool _isLoading = false;
    bool _isRewarded = false;
};

}  // namespace Brackwater
