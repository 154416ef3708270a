/*
 * Draws a region of the atlas over a rectangle in one of several ways, cut down to the fill
 * amount. The drawing is first rasterised at a stepped scale. Flat colours, pictures and stretched
 * drawings then go through Whole, which cuts a straight fill with Cropped and a radial one with
 * Pie, while tiles and nine-slice cells go to Cropped one by one. Cropping cuts the texture along
 * with the rectangle, so a partial fill reveals the image without squeezing it.
 */
#include "engine/ui/draw/SpriteBrush.h"

#include "engine/ui/SpriteFile.h"

namespace Engine {
namespace {

constexpr float SizesPerOctave = 4;  // a sprite whose size is animated is rasterised at only a few sizes
constexpr float SmallestTile = 8;
constexpr int PieSlices = 8;  // so that each ends at a corner or in the middle of a side

AtlasRegion PartOf(const AtlasRegion& region, const Rect& fractions) {
    return {region.page, {region.uv.At(fractions.min), region.uv.At(fractions.max)}};
}

/// The point on the rim of the unit square, that part of a full turn clockwise from the top.
Vec2 RimAt(float turn) {
    const Vec2 direction(std::sin(2 * Pi * turn), std::cos(2 * Pi * turn));
    // Dividing by the larger component pushes the point from the circle out to the square. At an
    // eighth of a turn both are 0.707, which gives the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void SpriteBrush::Flat(const Rect& rect) const {
    Whole(rect, _painter.Art().White());
}

void SpriteBrush::Picture(const std::string& path, float yaw, const Rect& rect) const {
    Whole(rect, _painter.Art().Picture(path, glm::ceil(rect.Size() * _painter.Resolution()), yaw));
}

void SpriteBrush::Fitted(const SpriteFile& file, const Rect& rect) const {
    const Vec2 scales = rect.Size() / file.size;
    // The smaller scale fits both ways. A drawing of 100 by 50 in a square of 100 has scales 1 and
    // 2, and is drawn at 100 by 50 in the middle.
    const Vec2 half = file.size * std::min(scales.x, scales.y) / 2.0f;
    Stretched(file, {rect.Center() - half, rect.Center() + half});
}

void SpriteBrush::Stretched(const SpriteFile& file, const Rect& rect) const {
    if (rect.IsEmpty()) return;
    const Vec2 scales = rect.Size() / file.size;
    // The larger scale keeps the axis that is stretched more from being rasterised too coarsely.
    Whole(rect, Rasterise(file, std::max(scales.x, scales.y)));
}

void SpriteBrush::Tiled(const SpriteFile& file, const Rect& rect, float scale) const {
    // The lower limit also keeps the loops below moving forward when the scale is 0.
    const Vec2 tile = glm::max(file.size * scale, SmallestTile);
    const AtlasRegion region = Rasterise(file, tile.x / file.size.x);
    const Rect crop = FilledPart(rect);
    for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
        // Tiles start at the lower left corner. Those that stick out at the right or the top are
        // cut by the crop.
        for (float x = rect.min.x; x < rect.max.x; x += tile.x) Cropped({{x, y}, Vec2(x, y) + tile}, region, crop);
    }
}

void SpriteBrush::Sliced(const SpriteFile& file, const Rect& rect, float scale) const {
    // The border must be present, which the caller checks.
    const auto [low, high] = *file.border;
    const Vec2 borders = low + high;
    // A drawing that is sliced along one axis only, such as a ribbon, keeps the proportions of its ends.
    if (borders.y == 0) scale = rect.Size().y / file.size.y;
    if (borders.x == 0) scale = rect.Size().x / file.size.x;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 60 in all on a rectangle 30 wide bring the scale down to 0.5, so that
        // opposite borders meet but don't overlap.
        if (borders[axis] > 0) scale = std::min(scale, rect.Size()[axis] / borders[axis]);
    }
    // An empty rectangle ends here, before Rasterise would take the logarithm of 0.
    if (scale <= 0) return;

    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The same four cuts as fractions of the drawing. One that is 100 wide with borders of 20 and
    // 30, laid over a width of 200 at scale 1, is cut at 0, 20, 170 and 200 from 0, 0.2, 0.7 and
    // 1, so only the middle stretches.
    const std::array<Vec2, 4> sourceCuts{Vec2(0), low / file.size, 1.0f - high / file.size, Vec2(1)};
    const AtlasRegion region = Rasterise(file, scale);
    const Rect crop = FilledPart(rect);
    _painter.DropHiddenBy(crop, region);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [=](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            // Cells without area, as on an axis that has no border, are skipped inside Cropped.
            Cropped(cell(cuts), PartOf(region, cell(sourceCuts)), crop);
        }
    }
}

AtlasRegion SpriteBrush::Rasterise(const SpriteFile& file, float scale) const {
    // Rounds the scale up to the next quarter of an octave, so a raster is not made smaller than
    // asked for. For 1.1 the logarithm is 0.14, which rises to 0.25 and gives 1.19.
    const float stepped = std::exp2(std::ceil(std::log2(scale) * SizesPerOctave) / SizesPerOctave);
    return _painter.Art().Sprite(file, stepped * _painter.Resolution());
}

Rect SpriteBrush::FilledPart(const Rect& rect) const {
    if (_amount >= 1) return rect;
    switch (_direction) {
        case FillDirection::Right: return {rect.min, rect.At({_amount, 1})};
        // The part grows from the right edge: an amount of 0.25 keeps the span from 0.75 to 1.
        case FillDirection::Left: return {rect.At({1 - _amount, 0}), rect.max};
        case FillDirection::Up: return {rect.min, rect.At({1, _amount})};
        case FillDirection::Down: return {rect.At({0, 1 - _amount}), rect.max};
        case FillDirection::Radial: break;
    }
    // Whole sends a partial radial fill to Pie, so only tiled and sliced drawings get here with
    // one, and they are drawn in full.
    return rect;
}

void SpriteBrush::Whole(const Rect& rect, const AtlasRegion& region) const {
    if (_direction == FillDirection::Radial && _amount < 1) return Pie(rect, region);
    _painter.DropHiddenBy(FilledPart(rect), region);
    Cropped(rect, region, FilledPart(rect));
}

void SpriteBrush::Cropped(const Rect& rect, const AtlasRegion& region, const Rect& crop) const {
    const Rect part = rect.Intersection(crop);
    if (part.IsEmpty()) return;
    // The fractions are taken from the uncropped rectangle. A width of 100 cut to its first 40
    // shows the first 0.4 of the region.
    _painter.Draw(part, PartOf(region, {(part.min - rect.min) / rect.Size(), (part.max - rect.min) / rect.Size()}));
}

void SpriteBrush::Pie(const Rect& rect, const AtlasRegion& region) const {
    // Points past the amount collapse onto the end of the fill. At 0.3 the second quad has rim
    // points at 0.25, 0.3 and 0.3, and so becomes a triangle.
    const auto rim = [&](int slice) { return RimAt(std::min(float(slice) / PieSlices, _amount)); };
    for (int slice = 0; float(slice) < _amount * PieSlices; slice += 2) {
        // Each quad spans a quarter turn from the centre. Its middle rim point falls on a corner
        // of the square, so a full quad covers that quarter exactly.
        UIPainter::Corners corners{Vec2(0.5f), rim(slice), rim(slice + 1), rim(slice + 2)};
        UIPainter::Corners uvs;
        for (size_t i = 0; i < corners.size(); ++i) {
            uvs[i] = region.uv.At(corners[i]);
            corners[i] = rect.At(corners[i]);
        }
        _painter.Draw(corners, uvs, region.page);
    }
}

}  // namespace Engine
