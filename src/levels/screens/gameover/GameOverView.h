#pragma once

#include "ui/kit/pattern/PopupView.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

/// The defeat screen: what the lost battle earned, and the two ways on.
class GameOverView : public PopupView {
public:
    Event<> EventRestart;
    Event<> EventSkip;

    Ref<UILabel> lblLevel;
    Ref<UILabel> lblEarnedCoins;
    Ref<UIButtonTrigger> btnRestart;
    Ref<RewardedButton> btnSkip;

    void SetLevelValue(int level);
    void SetEarnedCoinsValue(int coins);

    /// The restart button follows a little later, so that the skip is seen first.
    void Show() override;
    void ShowSkipButton(bool isVisible) { btnSkip->Fade(isVisible); }
    void ShowRestartButton(bool isVisible, float delay = 0) { btnRestart->Fade(isVisible, delay); }

    void OnCreate() override;

    DESCRIBE(GameOverView, PopupView, FIELDS(lblLevel, lblEarnedCoins, btnRestart, btnSkip))
};

}  // namespace Brackwater
