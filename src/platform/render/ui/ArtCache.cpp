/*
 * Looks art up by its size and its name or style, and on a miss rasterises it and adds it to the
 * atlas. The caches hold places in the atlas and no pixels, so they hold good only until the atlas
 * is cleared. Trim therefore empties the atlas and the caches together.
 */
#include "platform/render/ui/ArtCache.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteFile.h"

namespace Platform {
namespace {

constexpr int MostPages = 4;
constexpr int LargestSprite = 1024;  // pixels; anything larger is a soft backdrop that bears stretching

auto& FindOrMake(auto& cache, const auto& key, auto make) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

}  // namespace

Engine::AtlasRegion ArtCache::White() {
    if (!_white) _white = _atlas.Add(Image({1, 1}, Image::Pixel(255)));
    return *_white;
}

Engine::AtlasRegion ArtCache::Sprite(const Engine::SpriteFile& file, float scale) {
    // Capped before the look-up, so that all scales beyond the limit share one entry. A sprite
    // 2048 wide gets a scale of at most 0.5.
    scale = std::min(scale, LargestSprite / std::max(file.size.x, file.size.y));
    return FindOrMake(_sprites, std::tie(scale, file.name), [&] {
        const glm::ivec2 pixels = glm::ceil(file.size * scale);
        const auto image = Image::FromSvg(file.svg, pixels);
        if (!image) {
            Engine::Log::Error("Sprite '{}' is not valid SVG", file.name);
            // The blank region is cached as well, so a bad file is not parsed and reported again
            // on every draw.
            return _atlas.Add({});
        }
        // The drawing keeps its proportions, so it may end inside the last column or row.
        const glm::vec2 scales = glm::vec2(pixels) / file.size;
        // A sprite of 10 by 20 at scale 1.05 gets 11 by 21 pixels but is drawn at 1.05, so it uses
        // 10.5 / 11 of the width and all of the height.
        const glm::vec2 used = file.size * std::min(scales.x, scales.y) / glm::vec2(image->size);
        Engine::AtlasRegion region = _atlas.Add(*image);
        region.uv.max.x = glm::mix(region.uv.min.x, region.uv.max.x, used.x);
        // The top edge is at uv.max.y, so the bottom edge is the one that moves.
        region.uv.min.y = glm::mix(region.uv.max.y, region.uv.min.y, used.y);
        return region;
    });
}

Engine::AtlasRegion ArtCache::Picture(const std::string& path, glm::ivec2 pixels, float yaw) {
    return FindOrMake(_pictures, std::tie(pixels.x, pixels.y, yaw, path),
                      [&] { return _atlas.Add(_pictureSource(path, glm::clamp(pixels, 1, LargestSprite), yaw)); });
}

const Engine::Glyph& ArtCache::Letter(const Engine::GlyphStyle& style, char32_t letter) {
    return FindOrMake(_glyphs, std::tie(letter, style.size, style.outline, style.drop), [&] {
        const GlyphImages images = _typeface.Rasterise(style, letter);
        const glm::vec2 bottomLeft(images.topLeft.x, images.topLeft.y - images.body.size.y);
        return Engine::Glyph{{bottomLeft, bottomLeft + glm::vec2(images.body.size)},
                             _atlas.Add(images.body),
                             _atlas.Add(images.outline)};
    });
}

// Voids the regions and the Letter references handed out before.
void ArtCache::Trim() {
    if (_atlas.PagesInUse() <= MostPages) return;
    _atlas.Clear();
    _white.reset();
    _sprites.clear();
    _pictures.clear();
    _glyphs.clear();
}

}  // namespace Platform
