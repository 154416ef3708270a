/*
 * Picks what a sprite widget shows and hands it to a SpriteBrush set up with the fill. A picture
 * wins over a sprite, a sprite over a flat colour, and a drawing with borders is sliced whatever
 * its mode. The drawing is looked up by name on first need and its pointer kept.
 */
#include "engine/ui/UISprite.h"

#include "engine/ui/SpriteFile.h"
#include "engine/ui/draw/SpriteBrush.h"

namespace Engine {

void UISprite::SetSpriteName(std::string name) {
    sprite = std::move(name);
    // File() looks up only while the pointer is null, so a new name has to replace the old pointer
    // here.
    _file = sprite.empty() ? nullptr : SpriteFile::Find(sprite);
}

void UISprite::OnCreate() {
    File();  // a wrong name is reported also when nothing is drawn
    UIWidget::OnCreate();
}

const SpriteFile* UISprite::File() const {
    if (!_file && !sprite.empty()) _file = SpriteFile::Find(sprite);
    return _file;
}

Vec2 UISprite::NaturalSize() const {
    return File() ? File()->size : Vec2();
}

void UISprite::Paint(UIPainter& painter) const {
    const Rect rect = LocalRect();
    if (rect.IsEmpty() || fillAmount <= 0 || color.a <= 0) return;
    painter.SetColor(color, additive);

    const SpriteBrush brush(painter, fill, fillAmount);
    const SpriteFile* file = File();
    if (!picture.empty()) return brush.Picture(picture, pictureYaw, rect);
    if (sprite.empty()) return brush.Flat(rect);
    // A name that was not found draws nothing, whereas no name at all gives the flat colour above.
    if (!file) return;
    if (file->border) return brush.Sliced(*file, rect, borderScale);
    switch (mode) {
        case SpriteMode::Fit: return brush.Fitted(*file, rect);
        case SpriteMode::Stretch: return brush.Stretched(*file, rect);
        case SpriteMode::Tiled: return brush.Tiled(*file, rect, borderScale);
    }
}

}  // namespace Engine
