#include "framework/json/RookJSON.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"

namespace Rookery::inline JsonTree::RookJSON {

RookJSONPtr LoadFromAsStream(std::string_view bytes) {
    std::istringstream stream{std::string(bytes)};
    return RookJSONItem::LoadFromStream(stream);
}

RookJSONPtr LoadFromAsText(std::string_view text) {
    return Parse(text);
}

RookJSONPtr LoadFromResourcesAsStream(std::string_view file) {
    const std::optional<std::string> bytes = Resources::ReadFile(file);
    return bytes ? LoadFromAsStream(*bytes) : nullptr;
}

RookJSONPtr LoadFromResourcesAsText(std::string_view file) {
    return Parse(Resources::ReadFile(file).value_or(""));
}

RookJSONPtr LoadFromFileAsStream(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return file ? RookJSONItem::LoadFromStream(file) : nullptr;
}

RookJSONPtr LoadFromFileAsText(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return Parse(text.str());
}

}  // namespace Rookery::inline JsonTree::RookJSON
