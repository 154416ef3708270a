#pragma once

#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// Keeps its widget out of sight while something in front of the widget that it points at would take a touch there: a
/// popup, a click blocker. So a pointing hand never seems to point at a popup's buttons, and comes back when the popup
/// has gone. What takes no touches, a toast or flying coins, does not hide it. The alpha of its widget is its own.
class HideWhileCovered : public UIElement {
public:
    Ref<UIWidget> target;  // by default the nearest widget above this one; never one below it

    /// The target is there and covered.
    bool IsTargetCovered() const;

    void OnCreate() override;
    void LateUpdate() override { SetAlpha(IsTargetCovered() ? 0 : 1); }

    DESCRIBE(HideWhileCovered, UIElement, FIELDS(target), PROPERTIES(IsTargetCovered))
};

}  // namespace Brackwater
