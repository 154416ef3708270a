#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Pivot.h"

namespace Engine {

class UIPainter;

/// A widget of this opacity or less is neither drawn nor touched.
inline constexpr float InvisibleAlpha = 0.002f;

/// Holds the sides of a widget at margins inside the widget above it. On each axis one margin pins the widget and two
/// stretch it; with none it stays where its object is.
struct UIAnchors {
    std::optional<float> left, top, right, bottom;

    /// The part of the parent that the margins count from, as fractions: left, bottom, right, top.
    Vec4 area{0, 0, 1, 1};

    static UIAnchors Stretch(float margin = 0) { return {margin, margin, margin, margin}; }
};

/// A rectangle of the UI, and the base of all that is drawn in it. An object has one widget at most.
///
/// Anchors are applied when the parent's rectangle changes and at no other time, so a pinned widget can be tweened, and
/// a widget that only moves costs nothing.
class UIWidget : public Component {
public:
    Pivot pivot = Pivot::Center;  // the place of the object within the rectangle
    Color color;                  // tints this widget alone

    Vec2 Size() const { return size ? *size : NaturalSize(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// In the object's own space.
    Rect LocalRect() const;

    /// Multiplies down the tree. What is fully transparent is neither drawn nor touched.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Sums down the tree as far as the next panel. Higher is in front; equals are drawn in the order of the tree.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    /// Each side's own margin, or else the common one.
    UIAnchors Anchors() const;
    void SetAnchors(const UIAnchors& anchors);

    /// The nearest widget above this one.
    UIWidget* ParentWidget() const;

    /// Switched on below a root, and not fully transparent.
    bool IsVisible() const;

    /// Draws the widget in its own space.
    virtual void Paint(UIPainter&) const {}

    void OnCreate() override;
    void OnParentChanged() override { ApplyAnchors(); }

    DESCRIBE(UIWidget, Component,
             FIELDS(size, pivot, color, alpha, depth, stretch, left, top, right, bottom, area, safeArea),
             PROPERTIES(Width, Height, Alpha, Depth, IsVisible))

protected:
    /// The size of a widget that was given none.
    virtual Vec2 NaturalSize() const { return {}; }

    /// Applies the anchors of this widget and of all below it.
    void LayOut();

private:
    void ApplyAnchors();
    Rect FrameIn(const UIWidget& parent) const;

    std::optional<Vec2> size;
    float alpha = 1;
    int depth = 0;
    std::optional<float> stretch;  // the margin of every side that has none of its own
    std::optional<float> left, top, right, bottom;
    Vec4 area{0, 0, 1, 1};
    bool safeArea = false;  // the margins count from the screen's safe area where that lies further in

    std::optional<Rect> _frame;  // what the anchors were last applied to
    bool _isLaidOut = false;
};

}  // namespace Engine
