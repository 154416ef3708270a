#pragma once

#include <vector>

#include "engine/ui/UIWidget.h"

namespace Engine {

/// Keeps the widgets below it together: their depths order them only among themselves.
///
/// A panel's own depth is its layer among all panels of the screen, whatever it stands in. A panel of depth 0 has no
/// layer, and is drawn in its place in the tree.
class UIPanel : public UIWidget {
public:
    bool clip = false;  // nothing below it is drawn or touched outside its rectangle

    DESCRIBE(UIPanel, UIWidget, FIELDS(clip))
};

/// A panel that is drawn without another above it.
class UICanvas : public UIPanel {
public:
    /// Those that are on, in the order they were switched on.
    static const std::vector<Ref<UICanvas>>& All();

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(UICanvas, UIPanel)
};

/// The whole screen as a panel, with its origin at the centre and y up. Its object belongs at the world's origin, where
/// it scales itself to be 2 high.
class UIRoot : public UICanvas {
public:
    /// The first that is on. May be null.
    static UIRoot* Main();

    /// The height of the screen in UI units; the width follows from the screen's shape.
    float ActiveHeight() const { return activeHeight; }
    float UnitsPerPixel() const;

    void OnCreate() override { FitScreen(); }
    void Update() override { FitScreen(); }

    DESCRIBE(UIRoot, UICanvas, FIELDS(activeHeight), PROPERTIES(ActiveHeight))

private:
    void FitScreen();

    float activeHeight = 1792;
    Rect _safeArea;
};

/// A panel that stands in the 3D world: it faces the main camera, shrinks with distance, and is drawn over the scene
/// and under the screens. Its object's scale gives world units per UI unit. It takes no touches.
class UIWorldPanel : public UICanvas {
    DESCRIBE(UIWorldPanel, UICanvas)
};

}  // namespace Engine
