/*
 * Converts positions and bounds between world space, UI units centred on the screen, and pixels.
 * `UISize` scales what comes through the camera, while UI objects go through the root's transform.
 * Without a root the UI conversions give zeros.
 */
#include "ui/kit/screen/UISpace.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/input/UICamera.h"

namespace Brackwater {

Vec2 UISize() {
    const UIRoot* root = UIRoot::Main();
    if (!root) return {};
    const double height = root->ActiveHeight();
    // Multiplying first keeps the sum in double, so the aspect is never cut to a whole number:
    // 1792 * 1656 / 3584 = 828.
    return {std::ceil(height * Screen::Width() / Screen::Height()), std::ceil(height)};
}

Vec3 ConvertToUICoordinates(Vec3 worldPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    // The viewport runs from 0 to 1 across the screen. At a width of 828, 0.75 becomes 0.25 * 828
    // = 207 right of the centre.
    return {(Vec2(camera->WorldToViewportPoint(worldPosition)) - 0.5f) * UISize(), 0};
}

Rect ConvertToUIRect(Vec3 center, Vec3 extents) {
    // Starts inside out, so that the first point sets both limits.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the signs: 5 is binary 101 and gives (1, -1, 1).
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point = ConvertToUICoordinates(center + side * extents);
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

Vec3 UIPositionOf(const Object& object) {
    const UIRoot* root = UIRoot::Main();
    return root ? Vec3(Vec2(root->GetObject().ToLocal(object.Position())), 0) : Vec3();
}

Rect UIRectOf(const UIWidget& widget) {
    const UIRoot* root = UIRoot::Main();
    if (!root) return {};
    const Rect local = widget.LocalRect();
    const Object& object = widget.GetObject();
    const Vec2 low = root->GetObject().ToLocal(object.ToWorld(Vec3(local.min, 0)));
    const Vec2 high = root->GetObject().ToLocal(object.ToWorld(Vec3(local.max, 0)));
    // A mirrored widget swaps its corners, so the limits are sorted again.
    return {glm::min(low, high), glm::max(low, high)};
}

Rect ScreenRectOf(const UIWidget& widget) {
    const Rect local = widget.LocalRect();
    const Object& object = widget.GetObject();
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Takes all four corners, since on a rotated widget any of them may be the outermost.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 pixel = UICamera::WorldToScreenPoint(object.ToWorld(Vec3(corner, 0)));
        drawn = drawn.Union({pixel, pixel});
    }
    return drawn;
}

std::optional<Rect> CoveredOnScreen(Object& tree) {
    std::optional<Rect> covered;
    tree.Visit(
        [&](Object& object) {
            const UIWidget* widget = object.GetComponent<UIWidget>();
            // A widget without size would still stretch the union to its position.
            if (!widget || !widget->IsVisible() || widget->Size() == Vec2()) return;
            const Rect drawn = ScreenRectOf(*widget);
            // The first rectangle is taken as it is; a union with a zero one would draw in the
            // pixel origin. The result stays empty when nothing qualifies.
            covered = covered ? covered->Union(drawn) : drawn;
        },
        Include::Active);
    return covered;
}

}  // namespace Brackwater
