#pragma once

#include "framework/json/RookJSONNodes.h"

/// Reads JSON trees, "as text" from JSON and "as stream" from the binary form. Broken input throws `RookJSONError`.
namespace Rookery::inline JsonTree::RookJSON {

/// The root container, or null for a text that has none. Bare literals (1.5, true) become leaves as they stand.
RookJSONPtr Parse(std::string_view text);

RookJSONPtr LoadFromAsStream(std::string_view bytes);
RookJSONPtr LoadFromAsText(std::string_view text);

/// A file of the resource folders, by its path with its ending. Null when there is no such file.
RookJSONPtr LoadFromResourcesAsStream(std::string_view file);
RookJSONPtr LoadFromResourcesAsText(std::string_view file);

/// Null when there is no such file.
RookJSONPtr LoadFromFileAsStream(const std::filesystem::path& path);
RookJSONPtr LoadFromFileAsText(const std::filesystem::path& path);

}  // namespace Rookery::inline JsonTree::RookJSON
