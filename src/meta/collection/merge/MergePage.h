#pragma once

#include "engine/tween/Tween.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// A page or a group of buttons of the merge popup. It grows as it fades in, and shrinks as it fades out.
class MergePage : public UIElement {
public:
    /// `duration` is that of the whole way; 0 changes it at once.
    void SetShown(bool isShown, float duration);

    DESCRIBE(MergePage, UIElement)

private:
    bool _isShown = false;
    TweenSlot _tween;
};

}  // namespace Brackwater
