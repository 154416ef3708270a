#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// One star of a rating, on an object with a button.
class StarButton : public UIElement {
public:
    Event<int> EventClick;  // with the star's index

    Ref<UISprite> sprBackground;
    Ref<UISprite> sprStar;

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    bool IsSelected() const { return _isSelected; }

    /// Lights the star, or puts it out.
    void SetActivity(bool isSelected);

    void OnCreate() override;

    DESCRIBE(StarButton, UIElement, FIELDS(sprBackground, sprStar), PROPERTIES(Index, IsSelected))

private:
    int _index = 0;
    bool _isSelected = false;
    TweenSlot _tweenScale;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
