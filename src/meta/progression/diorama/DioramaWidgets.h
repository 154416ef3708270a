#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// Shows what share of a diorama's buildings is finished. It starts hidden.
class DioramaProgressBar : public Component {
public:
    void Show(bool immediate);
    void Hide(bool immediate);
    void SetProgress(float progressValue, bool immediate);

    DESCRIBE(DioramaProgressBar, Component, FIELDS(_container, _sprFill), PROPERTIES(_isShown))

private:
    Ref<UIWidget> _container;
    Ref<UISprite> _sprFill;
    TweenSlot _tweenAlpha;
    TweenSlot _tweenFill;
    bool _isShown = false;
};

/// Floats over the building that is being built, and tells how many coins it lacks.
class DioramaCostLabel : public UIElement {
public:
    DioramaCostLabel& Show(bool state, bool immediate);

    /// While it is not updatable, the three calls below do nothing.
    DioramaCostLabel& SetUpdatableState(bool state);
    DioramaCostLabel& SetPosition(Vec3 worldPoint);
    /// Moves the label to where that world height above its point is seen.
    DioramaCostLabel& SetHeight(float height);
    DioramaCostLabel& UpdateLabel(int currentValue);

    DESCRIBE(DioramaCostLabel, UIElement, FIELDS(_costLabel))

private:
    Ref<UILabel> _costLabel;
    Vec3 _worldPosition{0};
    TweenSlot _scaleTween;
    bool _isInteractible = true;
};

}  // namespace Brackwater
