/*
 * Draws a switch from a list of looks, one for each state, and reports a tap with itself as the
 * argument, so that the listener can set the value on the same switch.
 */
#include "ui/shell/settings/SettingsToggle.h"

#include "ui/kit/widgets/UIButtonTrigger.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float KnobY = -2;

}  // namespace

void SettingsToggle::OnCreate() {
    GetComponent<UIButtonTrigger>()->EventClick.Add(this, [this] { EventChange(*this); });
}

void SettingsToggle::SetValue(bool value, bool animate) {
    _value = value;
    const StateItem look = GetState(value ? State::On : State::Off);
    sprIcon->SetSpriteName(look.iconSpriteName);
    _tweenBackgroundAlpha = DoAlpha(*sprBackground, look.backgroundAlpha, UIFadeSeconds);
    _tweenTogglePosition =
        DoPosition(*sprToggle, {look.togglePosition, KnobY, 0}, UIFadeSeconds).SetEase(Ease::OutSine);
    if (animate) return;
    // Finishing the new tweens at once lands on the same look as the animated way.
    _tweenBackgroundAlpha.Complete();
    _tweenTogglePosition.Complete();
}

SettingsToggle::StateItem SettingsToggle::GetState(State state) const {
    // The first entry for a state wins, and later duplicates are ignored.
    const auto item = std::ranges::find(states, state, &StateItem::state);
    return item != states.end() ? *item : StateItem();
}

}  // namespace Brackwater
