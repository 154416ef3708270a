#pragma once

#include <vector>

#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

enum class LevelIndicatorState { Closed, Active, Completed };
DESCRIBE_ENUM(LevelIndicatorState, Closed, Active, Completed)

/// One dot of the lobby's progress strip.
class LevelProgressIndicator : public UIElement {
public:
    Color closedColor;
    Color activeColor;
    Color completedColor;
    Ref<UISprite> sprIndicator;

    LevelIndicatorState State() const { return _state; }
    void SetState(LevelIndicatorState state);

    DESCRIBE(LevelProgressIndicator, UIElement, FIELDS(closedColor, activeColor, completedColor, sprIndicator),
             PROPERTIES(State))

private:
    LevelIndicatorState _state = LevelIndicatorState::Closed;
};

/// The strip of dots, one a level, that leads from this location to the next. An index without a dot changes nothing.
class LevelProgressView : public UIElement {
public:
    Ref<UISprite> sprLocationFrom;
    Ref<UISprite> sprLocationTo;
    std::vector<Ref<LevelProgressIndicator>> indicators;

    /// Those before it are completed, those after it closed.
    void SetActiveIndicator(int index);
    void SetIndicator(int index, LevelIndicatorState state);
    void ResetIndicators();

    DESCRIBE(LevelProgressView, UIElement, FIELDS(sprLocationFrom, sprLocationTo, indicators))

private:
    bool HasIndicator(int index) const { return index >= 0 && index < std::ssize(indicators); }
};

}  // namespace Brackwater
