#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// A switch, on an object with a button. It does not flip itself: its owner hears the tap and sets the value.
class SettingsToggle : public UIElement {
public:
    enum class State { On, Off };
    BOOST_DESCRIBE_NESTED_ENUM(State, On, Off)

    /// The look of one state.
    struct StateItem {
        State state = State::On;
        float togglePosition = 0;  // the knob's x
        float backgroundAlpha = 0;
        std::string iconSpriteName;

        DESCRIBE(StateItem, void, FIELDS(state, togglePosition, backgroundAlpha, iconSpriteName))
    };

    Event<SettingsToggle&> EventChange;

    Ref<UISprite> sprBackground;
    Ref<UISprite> sprIcon;
    Ref<UISprite> sprToggle;
    std::vector<StateItem> states;

    bool Value() const { return _value; }
    void SetValue(bool value, bool animate = true);

    /// A blank look for a state that the template does not list.
    StateItem GetState(State state) const;

    void OnCreate() override;

    DESCRIBE(SettingsToggle, UIElement, FIELDS(sprBackground, sprIcon, sprToggle, states), PROPERTIES(Value))

private:
    bool _value = false;
    TweenSlot _tweenBackgroundAlpha;
    TweenSlot _tweenTogglePosition;
};

}  // namespace Brackwater
