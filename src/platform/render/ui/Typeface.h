#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/draw/UIArt.h"
#include "platform/render/Image.h"

struct _TTF_Font;

namespace Platform {

/// A letter in white, and the swollen copy of it that is drawn behind it.
struct GlyphImages {
    Image body;
    Image outline;
    glm::ivec2 topLeft{};  // of both images, in pixels from the pen, y up
};

/// Measures and rasterises the letters of a font file. A file that cannot be read is reported and writes nothing.
class Typeface : public Engine::FontMetrics {
public:
    static constexpr const char* DefaultFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";

    explicit Typeface(const std::filesystem::path& file = DefaultFile);

    float Advance(char32_t letter, char32_t next) override;
    float CapHeight() override { return _capHeight; }

    /// Empty images for a letter that the font lacks.
    GlyphImages Rasterise(const Engine::GlyphStyle& style, char32_t letter);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library();
    };
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    using Font = std::unique_ptr<_TTF_Font, Closer>;

    int MeasuredWidth(std::initializer_list<char32_t> letters) const;

    Library _library;
    std::string _file;  // in memory, since a font on disk costs system calls for every letter
    Font _measuring;
    Font _drawing;
    float _capHeight = 0;
    std::unordered_map<uint64_t, float> _advances;
};

}  // namespace Platform
