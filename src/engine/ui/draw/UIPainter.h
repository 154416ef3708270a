#pragma once

#include "engine/core/Color.h"
#include "engine/ui/draw/Placement.h"
#include "engine/ui/draw/UIArt.h"
#include "engine/ui/draw/UIDrawList.h"

namespace Engine {

/// Turns widgets into a draw list. Each widget paints itself in its own space, and the painter places, fades and clips
/// what it draws.
class UIPainter {
public:
    using Corners = std::array<Vec2, 4>;

    UIPainter(UIArt& art, UIDrawList& list) : _art(art), _list(list) {}

    /// Paints the panels in the world, then the screens.
    void PaintAll();

    UIArt& Art() const { return _art; }

    /// Pixels per unit to rasterise the present widget at. It stays the same while the widget pops or pulses.
    float Resolution() const;

    /// The nearest point that lies between two rows of pixels, where letters are sharpest.
    Vec2 OnPixelRow(Vec2 point) const;

    /// The opacity of the present widget, with that of all above it.
    float Alpha() const { return _place.alpha; }

    void SetColor(Color color, bool additive = false);
    /// Call before drawing a sprite: if it is opaque and fills the screen, nothing under it is drawn.
    void DropHiddenBy(const Rect& rect, const AtlasRegion& region);
    void Draw(const Rect& rect, const AtlasRegion& region);
    void Draw(const Corners& corners, const Corners& uvs, int page);

private:
    UIArt& _art;
    UIDrawList& _list;
    Placement _place;
    glm::u8vec4 _color{};
};

}  // namespace Engine
