#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// One pooled floating text: it pops in, rises, and fades. Its text is the first label on or below its object.
class FlyingLabel : public UIElement {
public:
    std::string kind = "Default";
    float initialLifeTime = 1;  // seconds before it starts to fade
    float flyingSpeed = 10;     // UI units a second
    std::string prefix;         // of a number
    std::string postfix;

    int Value() const { return _value; }
    void SetValue(int value);

    const std::string& Caption() const { return Label().Text(); }
    void SetCaption(std::string caption) { Label().SetText(std::move(caption)); }

    /// While it fades a label is both.
    bool IsVisible() const { return _isVisible; }
    bool IsFree() const { return _isFree; }

    float LifeTime() const { return _lifeTime; }
    Vec3 WorldPosition() const { return _worldPosition; }

    /// Shows it, from the start, where that point is on the screen now.
    void Spawn(Vec3 worldPosition);
    void Show();
    void Hide();
    void UpdateLogic(float dt);

    DESCRIBE(FlyingLabel, UIElement, FIELDS(kind, initialLifeTime, flyingSpeed, prefix, postfix),
             PROPERTIES(Value, Caption, IsVisible, IsFree))

private:
    UILabel& Label() const;
    void KeepTextOnScreen();

    mutable Ref<UILabel> _label;
    Vec3 _worldPosition{0};
    int _value = 0;
    float _lifeTime = 0;
    bool _isVisible = false;
    bool _isFree = true;
    TweenSlot _tweenAlpha;
    TweenSlot _tweenScale;
};

}  // namespace Brackwater
