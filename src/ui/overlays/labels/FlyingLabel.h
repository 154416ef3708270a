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

    /// Where in the view it was spawned, before it rose or was stacked.
    Vec2 SpawnPoint() const { return _spawnPoint; }

    /// Shows it, from the start, where that point is on the screen now.
    void Spawn(Vec3 worldPosition);
    void Show();

    /// Fades it out, unless it is already fading at least as fast.
    void Hide(float fadeSeconds = FadeOutSeconds);
    void UpdateLogic(float dt);

    /// Where one line of its text lies in the view, were its object at that point.
    Rect TextRectAt(Vec2 point) const;
    Rect TextRect() const { return TextRectAt(GetObject().LocalPosition()); }

    /// Moves it up, or down for less than 0.
    void Lift(float units);

    /// UI units a second; it starts as `flyingSpeed` at each spawn.
    float RisingSpeed() const { return _risingSpeed; }
    void SetRisingSpeed(float speed) { _risingSpeed = speed; }

    static constexpr float FadeOutSeconds = 1;

    DESCRIBE(FlyingLabel, UIElement, FIELDS(kind, initialLifeTime, flyingSpeed, prefix, postfix),
             PROPERTIES(Value, Caption, IsVisible, IsFree))

private:
    UILabel& Label() const;
    void KeepTextOnScreen();

    mutable Ref<UILabel> _label;
    Vec3 _worldPosition{0};
    Vec2 _spawnPoint{0};
    int _value = 0;
    float _lifeTime = 0;
    float _risingSpeed = 0;
    float _fadeSeconds = 0;  // of the fade out that runs, 0 while it is shown
    bool _isVisible = false;
    bool _isFree = true;
    TweenSlot _tweenAlpha;
    TweenSlot _tweenScale;
};

}  // namespace Brackwater
