#pragma once

#include "ui/kit/pattern/FadingView.h"
#include "ui/kit/pattern/ScreenController.h"
#include "ui/kit/widgets/HideWhileCovered.h"

namespace Brackwater {

/// A hand that shows one drag, over and over.
class TutorialView : public FadingView {
public:
    Ref<UIWidget> HandPivot;
    Ref<HideWhileCovered> coverCheck;

    /// The start is a world position, such as a card's; the finish is in UI space.
    void SetStartPosition(Vec3 position) { _startPosition = position; }
    void SetFinishPosition(Vec3 position) { _finishPosition = position; }
    /// The lesson goes out of sight while this is covered.
    void SetTarget(UIWidget& widget) { coverCheck->target = &widget; }
    void LaunchTutorial();

    void Hide() override;

    DESCRIBE(TutorialView, FadingView, FIELDS(HandPivot, coverCheck))

private:
    Vec3 _startPosition{0};
    Vec3 _finishPosition{0};
    TweenSlot _tweenHand;
};

/// Shows how a card is dragged from the hand onto the field.
class TutorialController : public ScreenController<TutorialView> {
public:
    void SetStartPosition(Vec3 cardPosition) { View().SetStartPosition(cardPosition); }
    void SetFinishPosition(Vec3 fieldPosition);
    void SetTarget(UIWidget& card) { View().SetTarget(card); }
    void LaunchTutorial() { View().LaunchTutorial(); }

    DESCRIBE(TutorialController, ScreenControllerBase)
};

}  // namespace Brackwater
