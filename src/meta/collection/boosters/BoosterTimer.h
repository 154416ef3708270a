#pragma once

#include "engine/host/DateTime.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// The lobby's free booster: a countdown, and at its end a pack to tap. Each wait is longer than the one before, and
/// runs on while the game is closed.
class BoosterTimer : public Component {
public:
    /// Does nothing unless the timer is switched on remotely and the collection is open.
    BoosterTimer& Show();
    BoosterTimer& Hide();

    /// In the largest unit of which a whole one is left: "1d", "2h", "59m", "0s".
    static std::string RemainingText(TimeSpan remaining);

    void Update() override;

    DESCRIBE(BoosterTimer, Component,
             FIELDS(_container, _button, _pointer, _timerText, _readyItemsContainer, _notReadyItemsContainer,
                    _animationDuration, _timerUpdateDelay),
             PROPERTIES(_rewardIsReady))

private:
    void LoadData();
    void GenerateNextDate();
    void UpdateReadiness();
    void ClaimHandler();

    Ref<UIWidget> _container;
    Ref<UIButtonTrigger> _button;
    Ref<UIWidget> _pointer;
    Ref<UILabel> _timerText;
    Ref<Object> _readyItemsContainer;
    Ref<Object> _notReadyItemsContainer;
    float _animationDuration = 0.3f;
    float _timerUpdateDelay = 1;  // seconds between ticks

    double _nextUpdateTime = 0;
    bool _rewardIsReady = false;
    DateTime _nextBoosterTime;
    int _rewardIndex = -1;  // of the last date that was generated
    TweenSlot _tweenScale;
};

}  // namespace Brackwater
