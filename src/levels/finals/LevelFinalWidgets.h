#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace Engine

namespace Brackwater {

/// A part of the in-battle screen that shows only while the towers are stormed.
class LevelFinalWidget : public Component {
public:
    void Show(bool immediate);
    void Hide(bool immediate);

    DESCRIBE(LevelFinalWidget, Component, FIELDS(_container))

protected:
    /// Makes the widget swell and swing back to its own size.
    void Punch(const UIWidget& widget, float duration);

private:
    Ref<UIWidget> _container;
    TweenSlot _tweenAlpha;
    Tween _tweenScale;
};

/// The seconds that are left.
class LevelFinalCountdownTimer : public LevelFinalWidget {
public:
    void StartTimer(int seconds);
    void StopTimer() { _timerRoutine.Stop(); }

    DESCRIBE(LevelFinalCountdownTimer, LevelFinalWidget, FIELDS(_lblTimer))

private:
    Routine CountDown(int seconds);

    Ref<UILabel> _lblTimer;
    RoutineHandle _timerRoutine;
};

/// The damage done to the towers, with a marker for each further booster that it can win.
class LevelFinalProgressBar : public LevelFinalWidget {
public:
    void SetProgress(float value, bool immediate);
    void SetSecondBoosterState(bool isWon);
    void SetThirdBoosterState(bool isWon);

    DESCRIBE(LevelFinalProgressBar, LevelFinalWidget,
             FIELDS(_sprFill, _secondBoosterContainerInactive, _secondBoosterContainerActive,
                    _thirdBoosterContainerInactive, _thirdBoosterContainerActive))

private:
    void SetMarker(const UIWidget& inactive, const UIWidget& active, bool isWon);

    Ref<UISprite> _sprFill;
    Ref<UIWidget> _secondBoosterContainerInactive;
    Ref<UIWidget> _secondBoosterContainerActive;
    Ref<UIWidget> _thirdBoosterContainerInactive;
    Ref<UIWidget> _thirdBoosterContainerActive;
    TweenSlot _tweenFill;
};

}  // namespace Brackwater
