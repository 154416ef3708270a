#pragma once

#include "engine/ui/UISprite.h"
#include "engine/ui/draw/UIPainter.h"

namespace Engine {

/// The ways of laying a drawing over a rectangle, each cut down to a fill amount.
class SpriteBrush {
public:
    explicit SpriteBrush(UIPainter& painter, FillDirection direction = {}, float amount = 1)
        : _painter(painter), _direction(direction), _amount(amount) {}

    void Flat(const Rect& rect) const;
    void Picture(const std::string& path, float yaw, const Rect& rect) const;

    /// As large as fits with the drawing's proportions kept.
    void Fitted(const SpriteFile& file, const Rect& rect) const;
    void Stretched(const SpriteFile& file, const Rect& rect) const;
    void Tiled(const SpriteFile& file, const Rect& rect, float scale) const;

    /// Borders shrink where the rectangle is too small for them. A radial fill does not apply.
    void Sliced(const SpriteFile& file, const Rect& rect, float scale) const;

private:
    AtlasRegion Rasterise(const SpriteFile& file, float scale) const;
    Rect FilledPart(const Rect& rect) const;
    void Whole(const Rect& rect, const AtlasRegion& region) const;
    void Cropped(const Rect& rect, const AtlasRegion& region, const Rect& crop) const;
    void Pie(const Rect& rect, const AtlasRegion& region) const;

    UIPainter& _painter;
    FillDirection _direction;
    float _amount;
};

}  // namespace Engine
