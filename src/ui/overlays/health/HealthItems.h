#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/Owner.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// A plain health bar: a front fill that jumps, over a back fill that lags.
///
/// There are thousands in a large battle, so the component is enabled, and stepped, only while something moves.
class HealthBarItem : public UIElement {
public:
    Ref<UISprite> fillBack;
    Ref<UISprite> fill;
    float fillDuration = 0.25f;

    /// In UI space.
    Vec3 Position() const { return GetObject().LocalPosition(); }
    void SetPosition(Vec3 position) { GetObject().SetLocalPosition(position); }

    /// Reads the back fill; sets both at once and ends their move.
    float FillAmount() const { return fillBack->FillAmount(); }
    void SetFillAmount(float amount);

    /// What was asked for, even beyond 0..1.
    float TargetFill() const { return _targetFill; }
    void AnimateFillAmount(float target);

    void SetShown(bool isShown, bool immediately);

    void Update() override { SetEnabled(StepFill()); }

    DESCRIBE(HealthBarItem, UIElement, FIELDS(fillBack, fill, fillDuration), PROPERTIES(FillAmount, TargetFill))

protected:
    /// Whether it is still moving.
    bool StepFill();

private:
    float _startFill = 1;
    float _targetFill = 1;
    float _fillTime = 0;
    bool _animateFill = false;
    TweenSlot _tweenAlpha;
};

/// A unit's badge: a bar with a number that rolls to each new value.
class HealthLevelItem : public HealthBarItem {
public:
    Owner owner = Owner::None;
    Ref<UILabel> lblText;
    float odometerDuration = 2;  // a roll is over after this many seconds at the latest

    HealthLevelItem() { fillDuration = 0.1f; }

    /// What was asked for, not what shows during a roll.
    float Value() const { return _currentOdometerValue; }
    void AnimateValue(float value);
    void SetValueImmediately(float value);

    /// Moves the fill, unless that is what was already asked for.
    void SetFill(float amount);

    void Update() override;

    DESCRIBE(HealthLevelItem, HealthBarItem, FIELDS(owner, lblText, odometerDuration), PROPERTIES(Value))

private:
    void StepOdometer();

    float _currentOdometerValue = 0;
    float _displayOdometerValue = 0;
    float _odometerTime = 0;
    bool _isAnimateOdometer = false;
};

}  // namespace Brackwater
