#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Platform {

/// Pixels in memory: RGBA with premultiplied alpha, in rows from the top down.
struct Image {
    using Pixel = glm::u8vec4;

    glm::ivec2 size{};
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(size_t(size.x) * size.y, fill) {}

    /// A copy of a surface of any format with straight alpha.
    static Image FromSurface(SDL_Surface& surface);

    /// Rasterises a drawing, as large as fits `size` with its proportions kept. Nothing if it is not valid SVG.
    static std::optional<Image> FromSvg(std::string_view svg, glm::ivec2 size);

    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    std::span<Pixel> Row(int y) { return {&At(0, y), size_t(size.x)}; }

    /// Lays another image over this one. What falls outside is cut off.
    void Draw(const Image& image, glm::ivec2 corner);

    /// Each pixel is the mean of four.
    Image Halved() const;

    /// Writes the image as it looks over black. False if the file cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace Platform
