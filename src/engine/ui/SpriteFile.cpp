/*
 * Loads SVG sprites by name and keeps them for later lookups. Size and stretch margins come from a
 * plain text search of the root tag, not from an XML parser, so the attributes must be written as
 * name="value" with double quotes.
 */
#include "engine/ui/SpriteFile.h"

#include <iterator>
#include <map>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"

namespace Engine {
namespace {

using Library = std::map<std::string, std::optional<SpriteFile>, std::less<>>;

/// The numbers that an attribute of the root element begins with.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps `width` from matching the end of `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = root.find(opening);
    if (start == std::string_view::npos) return {};

    std::istringstream value{std::string(root.substr(start + opening.size()))};
    // Reading stops at the first thing that isn't a number: "4 6 8 10" yields four values, but
    // "4,6,8,10" only one.
    return {std::istream_iterator<float>(value), {}};
}

std::optional<SpriteFile> Read(std::string_view name) {
    const std::string path = fmt::format("Sprites/{}.svg", name);
    const auto refuse = [&](std::string_view problem) {
        Log::Error("{}: {}", path, problem);
        return std::nullopt;
    };

    const auto svg = Resources::ReadFile(path);
    if (!svg) return refuse("there is no such sprite");
    const auto width = RootAttribute(*svg, "width");
    const auto height = RootAttribute(*svg, "height");
    if (width.empty() || height.empty() || width[0] < 1 || height[0] < 1)
        return refuse("it needs a width and a height");

    SpriteFile file{std::string(name), *svg, {width[0], height[0]}, {}};
    const auto slice = RootAttribute(*svg, "data-slice");
    if (slice.empty()) return file;
    // Values 0 and 2 share the width, 1 and 3 the height. "4 6 8 10" needs at least 12 by 16 and
    // is stored as {4, 10} and {8, 6}.
    if (slice.size() != 4 || slice[0] + slice[2] > file.size.x || slice[1] + slice[3] > file.size.y) {
        return refuse("data-slice takes four margins that fit inside the drawing");
    }
    file.border = {{slice[0], slice[3]}, {slice[2], slice[1]}};
    return file;
}

}  // namespace

const SpriteFile* SpriteFile::Find(std::string_view name) {
    auto& library = PerLaunch<Library>();
    auto found = library.find(name);
    // A failed read is stored as an empty entry, so its error is logged once and the file isn't
    // tried again. Map entries don't move, so returned pointers survive later additions.
    if (found == library.end()) found = library.emplace(name, Read(name)).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace Engine
