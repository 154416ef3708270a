/*
 * Flattens the object trees under the canvases into lists of placements, each with a widget's
 * transform to pixels, clip, opacity, layer and depth. PlaceTree handles one object and passes its
 * state down by value, so siblings don't affect each other. Each panel sorts its own content by
 * depth before the panel around it sorts, and the screen list is finally sorted by layer. The
 * sorts are stable, so ties keep the order of the tree.
 */
#include "engine/ui/draw/Placement.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"

namespace Engine {
namespace {

constexpr float WorldPanelResolution = 1.0f / 1792;  // for each pixel of the screen's height

/// The object's pose as seen from the front: a turn about x or y flattens it.
Affine FlatPose(const Object& object) {
    const Vec3& scale = object.LocalScale();
    // The columns are the turned axes, and cutting them to two components drops their depth. A
    // turn of 60 degrees about y leaves the x axis 0.5 long, so the widget looks half as wide.
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    return {{Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y}, object.LocalPosition()};
}

void SortBy(std::span<Placement> placements, int Placement::*key) {
    if (!std::ranges::is_sorted(placements, {}, key)) std::ranges::stable_sort(placements, {}, key);
}

void PlaceTree(const Object& object, Placement place, std::vector<Placement>& placed);

void PlaceChildren(const Object& object, const Placement& place, std::vector<Placement>& placed) {
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        Placement inner = place;
        inner.toScreen = place.toScreen * FlatPose(*child);
        PlaceTree(*child, inner, placed);
    }
}

/// The panel's widgets are ordered among themselves, and from then on all count as having the depth of its place.
void PlacePanel(const UIPanel& panel, Placement place, std::vector<Placement>& placed) {
    // The content starts again from depth 0, so that the panel's own depth doesn't leak into its
    // order.
    const int ownDepth = std::exchange(place.depth, 0);
    // The clip is an upright rectangle in pixels, so a turned panel clips to its bounds and not to
    // its slanted edges.
    if (panel.clip) place.clip = place.clip.Intersection(place.toScreen.Bounds(panel.LocalRect()));

    // The panel's own placement was added before this index. It stays out of the sort and so
    // remains behind its content.
    const size_t first = placed.size();
    PlaceChildren(panel.GetObject(), place, placed);
    const auto content = std::span(placed).subspan(first);
    SortBy(content, &Placement::depth);
    // With one shared depth, the stable sort of an outer panel moves the content as a block.
    for (Placement& inner : content) inner.depth = ownDepth;
}

void PlaceTree(const Object& object, Placement place, std::vector<Placement>& placed) {
    place.widget = object.GetComponent<UIWidget>();
    // An object without a widget still passes its transform on to its children.
    if (!place.widget) return PlaceChildren(object, place, placed);

    place.alpha *= place.widget->Alpha();
    // Opacity only falls on the way down, so the whole subtree can be dropped here.
    if (place.alpha <= InvisibleAlpha) return;

    const bool isPanel = place.widget->GetType().IsA(TypeOf<UIPanel>());
    if (!isPanel) {
        place.depth += place.widget->Depth();
    } else if (place.widget->Depth() != 0) {
        place.layer = place.widget->Depth();
        place.depth = std::numeric_limits<int>::min();  // so that panels of one layer keep the order of the tree
    }
    // A disabled widget is not listed itself, but its opacity, depth and clip still apply to what
    // is below it.
    if (place.widget->IsEnabled()) placed.push_back(place);
    if (isPanel) return PlacePanel(static_cast<const UIPanel&>(*place.widget), place, placed);
    PlaceChildren(object, place, placed);
}

Placement OnScreen(Vec2 origin, float scale, float resolution) {
    return {.toScreen = {glm::mat2(scale), origin}, .clip = {{}, Screen::Size()}, .resolution = resolution};
}

}  // namespace

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.Center());
    // Half the extent along each pixel axis. For a 2 by 2 square turned by 45 degrees it is (0.707
    // * 2 + 0.707 * 2) / 2 = 1.414.
    const Vec2 reach = (glm::abs(linear[0]) * rect.Size().x + glm::abs(linear[1]) * rect.Size().y) / 2.0f;
    return {centre - reach, centre + reach};
}

std::vector<Placement> PlaceScreenWidgets() {
    std::vector<Placement> placed;
    for (const UICanvas* canvas : UICanvas::All()) {
        const auto* root = dynamic_cast<const UIRoot*>(canvas);
        if (!root) continue;
        // On a screen 896 pixels high with 1792 units, one unit is half a pixel. This scale stands
        // in for the root object's own transform, which PlaceTree doesn't apply.
        const float scale = 1 / root->UnitsPerPixel();
        PlaceTree(root->GetObject(), OnScreen(Screen::Size() / 2.0f, scale, scale), placed);
    }
    SortBy(placed, &Placement::layer);
    return placed;
}

std::vector<Placement> PlaceWorldWidgets() {
    std::vector<Placement> placed;
    const Camera* camera = Camera::Main();
    for (const UICanvas* canvas : UICanvas::All()) {
        if (!camera || !dynamic_cast<const UIWorldPanel*>(canvas)) continue;
        const Object& object = canvas->GetObject();
        const Vec3 origin = camera->WorldToScreenPoint(object.Position());
        if (origin.z < camera->nearClip) continue;
        // Measures how many pixels one world unit covers at the panel's distance, by stepping one
        // unit along the camera's up axis.
        const float pixelsPerUnit =
            camera->WorldToScreenPoint(object.Position() + camera->GetObject().Up()).y - origin.y;
        // Depends on the screen's height and not on the distance, so it stays the same while the
        // panel comes nearer or recedes.
        const float resolution = Screen::Size().y * WorldPanelResolution;
        PlaceTree(object, OnScreen(origin, pixelsPerUnit * object.WorldScale().y, resolution), placed);
    }
    return placed;
}

}  // namespace Engine
