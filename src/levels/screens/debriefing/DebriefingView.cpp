/*
 * Passes button presses on as events and counts the reward label towards its target.
 * `SetRewardValue` moves the target at once and `Update` lets the text follow, so the controller
 * can subtract flying coins without waiting for the label.
 */
#include "levels/screens/debriefing/DebriefingView.h"

#include "engine/core/Time.h"
#include "framework/utils/RookMath.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/screen/UISpace.h"

namespace Brackwater {
namespace {

constexpr float NextButtonDelay = 1.5f;
constexpr float EasingPerFrame = 12 * Time::FixedDelta;
constexpr float SnapDistance = 0.1f;

}  // namespace

void DebriefingView::OnCreate() {
    PopupView::OnCreate();
    Forward(*btnClaim, EventClaim);
    Forward(*btnNext, EventNext);
}

void DebriefingView::SetLevelValue(int level) {
    lblLevel->SetText(NumberedText("debriefing_level", level));
}

void DebriefingView::SetRewardValue(int value) {
    _rewardValue = std::max(value, 0);
    _isAnimate = true;
}

Vec3 DebriefingView::GetCoinsIconPosition() const {
    return UIPositionOf(*coins);
}

void DebriefingView::Show() {
    PopupView::Show();
    btnClaim->SetVisible(true);
    ShowNextButton(true, NextButtonDelay);
}

void DebriefingView::Update() {
    if (!_isAnimate) return;
    const auto target = float(_rewardValue);
    _displayRewardValue = RookMath::Lerp(_displayRewardValue, target, EasingPerFrame);
    // Each step covers only a part of the remaining gap, so easing alone would hardly arrive;
    // within 0.1 the value snaps to the target and the updates stop.
    if (RookMath::Equal(_displayRewardValue, target, SnapDistance)) {
        _displayRewardValue = target;
        _isAnimate = false;
    }
    lblReward->SetText(WholeNumberText(_displayRewardValue));
}

}  // namespace Brackwater
