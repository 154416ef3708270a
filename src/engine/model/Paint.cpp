/*
 * Resolves a colour text by recursion: endings are peeled off first, then come hex codes, then
 * names, whose meanings are resolved in the same way. Failure at any depth makes the whole result
 * empty.
 */
#include "engine/model/Paint.h"

#include "engine/assets/Resources.h"
#include "engine/model/Model.h"

namespace Engine {
namespace {

constexpr std::string_view PalettePath = "Models/Palette";
// Each name followed uses up one lookup, so a circle such as a = b, b = a ends without a paint.
constexpr int MaxLookups = 16;  // names may go round in a circle

struct Shade {
    std::string_view ending;
    float kept;
    float white;
};
// A channel of 0.5 becomes 0.35 when dark and 0.7 when light; "team-light" is 0.4 of white plus
// 0.6 of the team colour.
constexpr Shade Shades[] = {{"-dark", 0.7f, 0}, {"-light", 0.6f, 0.4f}};

const std::string* Meaning(std::string_view name, std::span<const ColorNames* const> names) {
    for (const ColorNames* list : names) {
        if (const auto found = list->find(name); found != list->end()) return &found->second;
    }
    const Model* palette = Resources::Load<Model>(PalettePath);
    if (!palette) return nullptr;
    const auto found = palette->colors.find(name);
    return found == palette->colors.end() ? nullptr : &found->second;
}

std::optional<Paint> Resolve(std::string_view text, std::span<const ColorNames* const> names, int lookupsLeft) {
    // The last ending is applied last: "red-dark-light" is darkened, then lightened. A listed name
    // that itself has such an ending is not found, as the ending is gone before the lookup.
    for (const Shade& shade : Shades) {
        if (!text.ends_with(shade.ending)) continue;
        text.remove_suffix(shade.ending.size());
        const std::optional<Paint> plain = Resolve(text, names, lookupsLeft);
        if (!plain) return std::nullopt;
        return Paint{plain->color * shade.kept + shade.white, plain->team * shade.kept};
    }
    if (text.starts_with('#')) {
        const std::optional<Color> color = Color::Parse(text);
        return color ? std::optional(Paint{{color->r, color->g, color->b}}) : std::nullopt;
    }
    if (const std::string* meaning = Meaning(text, names)) {
        return lookupsLeft > 0 ? Resolve(*meaning, names, lookupsLeft - 1) : std::nullopt;
    }
    // Checked after the lists, so a list may give "team" another meaning.
    return text == "team" ? std::optional(Paint{.team = 1}) : std::nullopt;
}

}  // namespace

std::optional<Paint> FindPaint(std::string_view text, std::span<const ColorNames* const> names) {
    return Resolve(text, names, MaxLookups);
}

}  // namespace Engine
