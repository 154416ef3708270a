/*
 * Finds the pixel in the middle of an object, and gives nothing when that spot cannot be seen.
 * Script text is tried as a pixel pair first and resolved as a path only if that fails. An object
 * under a UIRoot is placed by the UI camera and tested against the clipping panels round it; any
 * other goes through the main camera.
 */
#include "playtest/driver/Targets.h"

#include <charconv>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/input/UICamera.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Paths.h"

namespace Playtest {

using namespace Engine;

namespace {

std::optional<Vec2> IfOnScreen(Vec2 pixel) {
    return Rect{{}, Screen::Size()}.Contains(pixel) ? std::optional(pixel) : std::nullopt;
}

std::optional<Vec2> ParsePixel(std::string_view text) {
    Vec2 pixel;
    const auto x = std::from_chars(text.begin(), text.end(), pixel.x);
    // std::from_chars skips no spaces, so "10, 20" is not a pixel and is resolved as a path.
    if (x.ec != std::errc() || x.ptr == text.end() || *x.ptr != ',') return std::nullopt;
    const auto y = std::from_chars(x.ptr + 1, text.end(), pixel.y);
    if (y.ec != std::errc() || y.ptr != text.end()) return std::nullopt;
    // Scripts count y from the top: on a screen 1792 high, "100,200" becomes (100, 1592).
    return Vec2(pixel.x, Screen::Size().y - pixel.y);
}

std::optional<Vec2> CenterOnField(const Object& object) {
    if (!Camera::Main()) return std::nullopt;
    const Vec3 point = Camera::Main()->WorldToScreenPoint(object.Position());
    // A point behind the camera can still project to a pixel within the screen, so its depth is
    // tested first.
    return point.z > 0 ? IfOnScreen(point) : std::nullopt;
}

std::optional<Vec2> CenterInUI(const Object& object) {
    const UIWidget* nearest = object.GetComponentInParent<UIWidget>();
    const Vec3 scale = object.WorldScale();
    if (!nearest->IsVisible() || scale.x * scale.y == 0) return std::nullopt;

    const Vec2 center = UICamera::ScreenCenterOf(object);
    // Panels nest, so a spot inside the inner window may still be scrolled out of an outer one.
    for (const UIWidget* widget = nearest; widget; widget = widget->ParentWidget()) {
        const auto* panel = dynamic_cast<const UIPanel*>(widget);
        if (panel && panel->clip && !panel->LocalRect().Contains(UICamera::ScreenToLocal(panel->GetObject(), center))) {
            return std::nullopt;
        }
    }
    return IfOnScreen(center);
}

}  // namespace

std::optional<Vec2> VisibleCenterOf(const Object& object) {
    if (!object.IsActive()) return std::nullopt;
    return object.GetComponentInParent<UIRoot>() ? CenterInUI(object) : CenterOnField(object);
}

std::optional<Vec2> VisibleCenterOf(std::string_view target) {
    if (const auto pixel = ParsePixel(target)) return IfOnScreen(*pixel);

    const Value value = Resolve(target);
    if (Object* object = ObjectOf(value)) return VisibleCenterOf(*object);
    // An empty value or a null reference only means that there is nothing to see now; anything
    // else without an object, such as a number, is a mistake in the script.
    if (value && (value.Kind() != ValueKind::Ref || value.Target())) throw Failure("`{}` is not on an object", target);
    return std::nullopt;
}

}  // namespace Playtest
