#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// One building of a diorama. It is unseen until its turn comes, then an outline that fills from the ground up with
/// every coin, and at last its final model.
class DioramaBuilding : public Component {
public:
    Event<DioramaBuilding&> OnBuildingFinished;

    int LeadboardValue() const { return _leadboardValue; }
    int TargetValue() const { return _targetValue; }
    float TargetRotation() const { return _targetRotation; }
    float FXRadius() const { return _fxRadius; }
    float StartDissolveOffset() const { return _startDissolveOffset; }
    float CurrentDissolveOffset() const { return _currentDissolveOffset; }

    /// The coins spent on it. Reaching the target finishes the building.
    int CurrentValue() const { return _currentValue; }
    void SetCurrentValue(int value);
    int MissingCoins() const { return _targetValue - _currentValue; }
    bool IsFinished() const { return MissingCoins() <= 0; }
    void UpdateDissolveOffset();

    DioramaBuilding& ShowLayout(bool state) { return ShowStage(_layout, state); }
    DioramaBuilding& ShowDissolve(bool state) { return ShowStage(_dissolve, state); }
    DioramaBuilding& ShowFinal(bool state) { return ShowStage(_final, state); }

    void PlayScaleTween();
    DioramaBuilding& PlayBounceTween();
    /// Ends with a bounce.
    DioramaBuilding& PlayJumpTween();

    /// Runs once, when the next bounce ends.
    void OnComplete(Action callback) { _callback = std::move(callback); }
    void InvokeCallback() { _callback.CallOnce(); }

    void OnCreate() override;

    DESCRIBE(DioramaBuilding, Component, FIELDS(_layout, _dissolve, _final),
             FIELDS(_leadboardValue, _targetValue, _targetRotation, _targetDissolveOffset, _fxRadius),
             PROPERTIES(CurrentValue, CurrentDissolveOffset))

private:
    DioramaBuilding& ShowStage(Object* stage, bool state);
    void LendModelTo(const Object& stage) const;

    Ref<Object> _layout;
    Ref<Object> _dissolve;
    Ref<Object> _final;
    int _leadboardValue = 1;          // places that it earns
    int _targetValue = 100;           // coins that finish it
    float _targetRotation = 0;        // degrees that the diorama turns to show it
    float _targetDissolveOffset = 1;  // the world height of its top
    float _fxRadius = 1;

    int _currentValue = 0;
    float _startDissolveOffset = 0;
    float _currentDissolveOffset = 0;
    Tween _scaleTween;
    Tween _bounceTween;
    Tween _jumpTween;
    Action _callback;
};

}  // namespace Brackwater
