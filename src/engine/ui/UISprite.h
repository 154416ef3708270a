#pragma once

#include <string>

#include "engine/ui/UIWidget.h"

namespace Engine {

struct SpriteFile;

/// How a drawing without nine-slice borders meets a rectangle of another shape.
enum class SpriteMode { Fit, Stretch, Tiled };
DESCRIBE_ENUM(SpriteMode, Fit, Stretch, Tiled)

/// Which way a sprite grows as its fill amount rises. `Radial` goes clockwise from the top.
enum class FillDirection { Right, Left, Up, Down, Radial };
DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Radial)

/// Shows a drawing, a picture of a 3D model, or with neither a flat colour. Without a size it has the drawing's.
class UISprite : public UIWidget {
public:
    std::string picture;    // the resource path of a model or a 3D template; shown in place of the sprite
    float pictureYaw = 25;  // degrees that the model is turned from facing the viewer
    SpriteMode mode = SpriteMode::Fit;
    FillDirection fill = FillDirection::Right;
    float borderScale = 1;  // of nine-slice borders and of tiles
    bool additive = false;  // adds light instead of covering

    /// The path under Sprites/, such as "Icons/coin".
    const std::string& SpriteName() const { return sprite; }
    void SetSpriteName(std::string name);

    /// Held to 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Paint(UIPainter& painter) const override;
    void OnCreate() override;

    DESCRIBE(UISprite, UIWidget, FIELDS(sprite, picture, pictureYaw, mode, fill, fillAmount, borderScale, additive),
             PROPERTIES(SpriteName, FillAmount))

private:
    Vec2 NaturalSize() const override;
    const SpriteFile* File() const;

    std::string sprite;
    float fillAmount = 1;
    mutable const SpriteFile* _file = nullptr;
};

}  // namespace Engine
