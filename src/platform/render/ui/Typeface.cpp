/*
 * Measures letter pairs as fractions of the font size, and turns single letters into white images
 * with an optional swollen copy behind them. Two fonts are opened on the same bytes: one stays at
 * the measuring size, while Rasterise resizes the other for each letter. The members' order
 * matters, as the library must start before the fonts open and stop after they close, and the
 * bytes must outlive both fonts.
 */
#include "platform/render/ui/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Platform {
namespace {

constexpr int MeasuringSize = 1000;  // pixels; large enough for rounding not to matter

/// Empty if it cannot be read.
std::string ContentsOf(const std::filesystem::path& file) {
    size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(file.c_str(), &size), SDL_free);
    return data ? std::string(static_cast<const char*>(data.get()), size) : std::string();
}

// The font goes on reading from `contents`, which must stay alive and unchanged until it is
// closed.
TTF_Font* Open(const std::string& contents) {
    if (contents.empty()) return nullptr;
    return TTF_OpenFontRW(SDL_RWFromConstMem(contents.data(), int(contents.size())), /*freesrc=*/1, MeasuringSize);
}

struct Extent {
    int left = 0, right = 0, bottom = 0, top = 0;
};

// In pixels from the pen on the baseline, y up. All zero if the font gives no metrics.
Extent ExtentOf(TTF_Font* font, char32_t letter) {
    Extent extent;
    TTF_GlyphMetrics32(font, letter, &extent.left, &extent.right, &extent.bottom, &extent.top, nullptr);
    return extent;
}

Image::Pixel White(float coverage) {
    return Image::Pixel(static_cast<uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255));
}

/// Paints the round pen's mark for one pixel of a letter, dragged `drop` pixels down.
void Stamp(Image& outline, glm::ivec2 centre, float radius, float drop) {
    // A pixel's coverage is the radius less its distance, so whole pixels beyond the radius need
    // no visit. With a radius of 2.5, a distance of 2 gives 0.5 and a distance of 3 nothing.
    const int reach = static_cast<int>(radius);
    const glm::ivec2 from = glm::max(centre - reach, 0);
    const glm::ivec2 to = glm::min(centre + reach + glm::ivec2(0, std::ceil(drop)), outline.size - 1);
    for (int y = from.y; y <= to.y; ++y) {
        const float below = static_cast<float>(y - centre.y);
        // Zero alongside the dragged stretch, else the distance past its nearer end. With a drop
        // of 4, 3 pixels below the centre gives 0, 6 gives 2, and 1 above gives -1.
        const float dy = below - std::clamp(below, 0.0f, drop);
        for (int x = from.x; x <= to.x; ++x) {
            Image::Pixel& pixel = outline.At(x, y);
            // Taking the maximum keeps overlapping marks from adding up or dimming each other.
            if (pixel.a < 255) pixel = glm::max(pixel, White(radius - glm::length(glm::vec2(x - centre.x, dy))));
        }
    }
}

/// `body` has a blank margin wide enough for the result.
Image Swollen(const Image& body, float width, float drop) {
    Image outline = body;
    for (int y = 1; y + 1 < body.size.y; ++y) {
        for (int x = 1; x + 1 < body.size.x; ++x) {
            const int around =
                std::min({body.At(x - 1, y).a, body.At(x + 1, y).a, body.At(x, y - 1).a, body.At(x, y + 1).a});
            const int coverage = body.At(x, y).a;
            // Pixels with four full neighbours are skipped, as the letter's edge does the
            // swelling. A full edge pixel with a width of 2 has a radius of 3, which covers
            // distance 2 fully and fades to nothing at 3.
            if (coverage > 0 && around < 255) Stamp(outline, {x, y}, width + coverage / 255.0f, drop);
        }
    }
    return outline;
}

}  // namespace

Typeface::Library::Library() {
    TTF_Init();
}

Typeface::Library::~Library() {
    TTF_Quit();
}

void Typeface::Closer::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

Typeface::Typeface(const std::filesystem::path& file)
    : _file(ContentsOf(file)), _measuring(Open(_file)), _drawing(Open(_file)) {
    if (!_measuring || !_drawing) {
        Engine::Log::Error("Cannot read the font {}: {}", file.string(),
                           _file.empty() ? "the file is missing or empty" : TTF_GetError());
        // From here on an empty `_measuring` stands for a failure of either font, and is what
        // Advance and Rasterise test.
        _measuring.reset();
        return;
    }
    TTF_SetFontHinting(_measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(_drawing.get(), TTF_HINTING_NONE);
    _capHeight = static_cast<float>(ExtentOf(_measuring.get(), 'H').top) / MeasuringSize;
}

float Typeface::Advance(char32_t letter, char32_t next) {
    // The letter fills the upper 32 bits and its follower the lower. A letter that cannot be
    // measured keeps the 0 stored here.
    const auto [entry, isNew] = _advances.try_emplace(uint64_t{letter} << 32 | next, 0.0f);
    if (isNew && _measuring && TTF_GlyphIsProvided32(_measuring.get(), letter)) {
        // The font's kerning is only applied to whole strings, so the pair is measured between two upright letters.
        const char32_t follower = next != 0 ? next : U'H';
        // If H is 700 wide, A 600 and V 620, and the pair AV is kerned by -80, then HAVH less HVH
        // is 2540 - 2020 = 520, an advance of 0.52.
        const int width = MeasuredWidth({U'H', letter, follower, U'H'}) - MeasuredWidth({U'H', follower, U'H'});
        entry->second = static_cast<float>(width) / MeasuringSize;
    }
    return entry->second;
}

int Typeface::MeasuredWidth(std::initializer_list<char32_t> letters) const {
    std::vector<Uint16> text(letters.begin(), letters.end());
    text.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(_measuring.get(), text.data(), &width, nullptr);
    return width;
}

GlyphImages Typeface::Rasterise(const Engine::GlyphStyle& style, char32_t letter) {
    TTF_Font* font = _drawing.get();
    // The size must be set before the letter is drawn and measured below, since the font still has
    // that of the last call.
    if (!_measuring || !TTF_GlyphIsProvided32(font, letter) || TTF_SetFontSize(font, style.size) != 0) return {};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255});
    if (!surface) return {};
    const Image line = Image::FromSurface(*surface);
    SDL_FreeSurface(surface);

    // The surface is a whole line high, and grows where the letter reaches left of the pen or above the line.
    const Extent ink = ExtentOf(font, letter);
    const glm::ivec2 inkInLine(std::max(ink.left, 0), std::max(TTF_FontAscent(font) - ink.top, 0));
    // A mark reaches up to one pixel past the outline's width, and Swollen leaves out the
    // outermost pixels. An outline of 2.5 gives a margin of 5.
    const int margin = static_cast<int>(std::ceil(style.outline)) + 2;
    const int drop = static_cast<int>(std::ceil(style.drop));

    Image body({ink.right - ink.left + 2 * margin, ink.top - ink.bottom + 2 * margin + drop});
    // Moves the line so that the ink's top left lands at the margin on both sides.
    body.Draw(line, margin - inkInLine);
    Image outline = style.outline + style.drop > 0 ? Swollen(body, style.outline, style.drop) : Image();
    return {std::move(body), std::move(outline), {ink.left - margin, ink.top + margin}};
}

}  // namespace Platform
