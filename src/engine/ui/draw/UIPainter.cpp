/*
 * Walks the placed widgets, world panels before screens, and turns what they draw into coloured
 * quads in the shared draw list. PaintAll stores the placement of the widget whose turn it is, and
 * the calls made from that widget's Paint read it for transform, clip, opacity and resolution. The
 * colour also persists between calls, so it must be set before Draw and before DropHiddenBy, which
 * tests its alpha.
 */
#include "engine/ui/draw/UIPainter.h"

#include "engine/core/Screen.h"
#include "engine/ui/UIWidget.h"

namespace Engine {
namespace {

constexpr float ToleratedZoom = 0.2f;  // how far art is stretched before it is rasterised larger
constexpr float LargestZoom = 3;
constexpr float CullMargin = 256;  // units by which a label may reach out of its rectangle

UIPainter::Corners CornersOf(const Rect& rect) {
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

bool IsClippedAway(const Placement& place) {
    const Rect rect = place.widget->LocalRect();
    // An empty rectangle does not tell where the widget draws, so such a widget is not culled.
    const bool hasNoLimit = rect.IsEmpty();
    return !hasNoLimit &&
           place.toScreen.Bounds({rect.min - CullMargin, rect.max + CullMargin}).Intersection(place.clip).IsEmpty();
}

bool FillsScreen(const Placement& place, const Rect& rect) {
    constexpr float PixelMiddle = 0.5f;
    const bool isUpright = place.toScreen.linear[0].y == 0 && place.toScreen.linear[1].x == 0;
    const Rect covered = place.toScreen.Bounds(rect).Intersection(place.clip);
    // An upright rectangle that holds the middles of two opposite corner pixels holds those of all
    // pixels between them.
    return isUpright && covered.Contains(Vec2(PixelMiddle)) && covered.Contains(Screen::Size() - PixelMiddle);
}

}  // namespace

void UIPainter::PaintAll() {
    for (const auto place : {PlaceWorldWidgets, PlaceScreenWidgets}) {
        for (const Placement& placement : place()) {
            if (IsClippedAway(placement)) continue;
            _place = placement;
            placement.widget->Paint(*this);
        }
    }
}

float UIPainter::Resolution() const {
    // At a resolution of 2, a vertical scale of 2.2 is a zoom of 1.1 and stays at 2, while 2.5 is
    // a zoom of 1.25 and gives 4.
    const float zoom = glm::length(_place.toScreen.linear[1]) / _place.resolution;
    return _place.resolution * std::clamp(std::ceil(zoom - ToleratedZoom), 1.0f, LargestZoom);
}

Vec2 UIPainter::OnPixelRow(Vec2 point) const {
    const glm::mat2& linear = _place.toScreen.linear;
    const bool isAtRest = linear[0].y == 0 && Approximately(linear[1].y, _place.resolution);
    if (!isAtRest) return point;
    const float row = _place.toScreen(point).y;
    // The shift is turned back into units: row 10.3 at 2 pixels a unit moves the point by -0.15.
    return {point.x, point.y + (std::round(row) - row) / linear[1].y};
}

void UIPainter::SetColor(Color color, bool additive) {
    const float alpha = color.a * _place.alpha;
    // With premultiplied colour, an alpha of 0 lets the light add to what is behind instead of
    // covering it.
    const Vec4 premultiplied = Vec4(color.r, color.g, color.b, additive ? 0 : 1) * alpha;
    // The added half makes the cut to whole bytes round to the nearest.
    _color = glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f;
}

void UIPainter::DropHiddenBy(const Rect& rect, const AtlasRegion& region) {
    if (!region.isOpaque || _color.a == 0 || !FillsScreen(_place, rect)) return;
    if (_color.a < 255) {
        _list.veilsScene = true;
        return;
    }
    // The sprite itself is drawn after this call, so clearing here removes only what lies under
    // it.
    _list.Clear();
    _list.hidesScene = true;
}

void UIPainter::Draw(const Rect& rect, const AtlasRegion& region) {
    if (!rect.IsEmpty()) Draw(CornersOf(rect), CornersOf(region.uv), region.page);
}

void UIPainter::Draw(const Corners& corners, const Corners& uvs, int page) {
    UIQuad quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {_place.toScreen(corners[i]), uvs[i], _color};
    _list.Add(quad, page, _place.clip);
}

}  // namespace Engine
