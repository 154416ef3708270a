#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/Typeface.h"

namespace Platform {

/// Draws the model or template at a resource path, turned by `yaw` degrees, on a transparent ground.
using PictureSource = std::function<Image(const std::string& path, glm::ivec2 size, float yaw)>;

/// Rasterises sprites, pictures and letters when they are first drawn, and keeps them in the atlas.
class ArtCache : public Engine::UIArt {
public:
    explicit ArtCache(PictureSource pictures) : _pictureSource(std::move(pictures)) {}

    Engine::FontMetrics& Font() override { return _typeface; }
    Engine::AtlasRegion White() override;
    Engine::AtlasRegion Sprite(const Engine::SpriteFile& file, float scale) override;
    Engine::AtlasRegion Picture(const std::string& path, glm::ivec2 pixels, float yaw) override;
    const Engine::Glyph& Letter(const Engine::GlyphStyle& style, char32_t letter) override;

    /// Starts afresh once sizes that are no longer drawn have piled up. Call it between frames.
    void Trim();
    void BindPage(int page) const { _atlas.Bind(page); }

private:
    /// Finds a key by any tuple that compares with it, so that a look-up copies no name.
    template <class Value, class... Key>
    using Cache = std::map<std::tuple<Key...>, Value, std::less<>>;

    PictureSource _pictureSource;
    Typeface _typeface;
    Atlas _atlas;
    std::optional<Engine::AtlasRegion> _white;
    Cache<Engine::AtlasRegion, float, std::string> _sprites;
    Cache<Engine::AtlasRegion, int, int, float, std::string> _pictures;
    Cache<Engine::Glyph, char32_t, int, float, float> _glyphs;
};

}  // namespace Platform
