/*
 * Turns SDL surfaces and SVG drawings into premultiplied pixels, and composes, shrinks and saves
 * them. Colour is multiplied by alpha once, on the way in, so that Draw needs only a scaled sum
 * and Halved can average the channels directly.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Multiplies by factor / 255 and rounds to the nearest: 200 at factor 128 gives (25600 + 127) /
// 255 = 100. Factor 255 changes nothing.
Image::Pixel Scaled(Image::Pixel pixel, int factor) {
    return (glm::ivec4(pixel) * factor + 127) / 255;
}

}  // namespace

Image Image::FromSurface(SDL_Surface& surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (Pixel& pixel : image.Row(y)) {
            // Alpha goes in as 255, so that scaling by the source's alpha gives that alpha back.
            pixel = Scaled({source[0], source[1], source[2], 255}, source[3]);
            source += sizeof(Pixel);
        }
    }
    return image;
}

std::optional<Image> Image::FromSvg(std::string_view svg, glm::ivec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return std::nullopt;
    const Surface surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    // The loader leaves the stream open, so it is closed here, ahead of both returns.
    SDL_RWclose(stream);
    if (!surface) return std::nullopt;
    return FromSurface(*surface);
}

void Image::Draw(const Image& image, glm::ivec2 corner) {
    // The corner may be negative: an image 10 wide at x = -4 covers columns 0 to 5. Without an
    // overlap the loops do not run.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + image.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel& over = image.At(x - corner.x, y - corner.y);
            // The limit keeps a colour greater than its alpha from wrapping round in a byte.
            At(x, y) = glm::min(glm::ivec4(over) + glm::ivec4(Scaled(At(x, y), 255 - over.a)), 255);
        }
    }
}

Image Image::Halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2, made from columns 0 to 3.
    Image half(size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const auto at = [&](int right, int down) { return glm::ivec4(At(2 * x + right, 2 * y + down)); };
            half.At(x, y) = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
        }
    }
    return half;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> opaque = pixels;
    for (Pixel& pixel : opaque) pixel.a = 255;
    // The surface borrows the pixels of `opaque`, which must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), size.x, size.y, 32,
                                                             size.x * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace Platform
