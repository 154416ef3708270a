#pragma once

#include "ui/kit/pattern/ScreenView.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

/// The revive popup, with its few seconds to decide. When they run out it cancels by itself; either button stops them.
class ReviveView : public ScreenView {
public:
    Event<> EventRevive;
    Event<> EventCancel;

    float timeToClick = 3;
    Ref<UIWidget> progressBar;
    Ref<UIWidget> container;
    Ref<RewardedButton> btnRevive;
    Ref<UIButtonTrigger> btnCancel;

    void Show() override;
    void Hide() override;
    void CountDown();

    void OnCreate() override;

    DESCRIBE(ReviveView, ScreenView, FIELDS(timeToClick, progressBar, container, btnRevive, btnCancel))

private:
    void Decide(const Event<>& choice);

    float _elapsedTime = 0;
    bool _isCounting = false;
    TweenSlot _containerScaleTween;
};

}  // namespace Brackwater
