#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Json.h"

namespace Engine {

/// Reads the JSON files of the resource folders and works their bases in, so that what it gives is complete: a
/// template with every inherited and nested object written out, or an asset with every inherited field.
class AssetSources {
public:
    /// Null when there is no such file, or when it is not a JSON object, which is logged.
    const Json* Get(std::string_view path);

    /// The same for an asset written in place in `file`.
    Json Complete(const Json& written, std::string_view file);

    /// A key in capitals names a component.
    static bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

private:
    std::optional<Json> Read(std::string_view path);
    const Json* GetBase(const Json& name, std::string_view file);
    void ApplyToObject(Json& object, const Json& written, std::string_view file);
    void ApplyToChildren(Json& object, const Json& children, std::string_view file);
    static void ApplyToComponent(Json& object, const JsonMember& component, const Json& written);

    /// Nothing for a file that is missing, broken or still being read; the last ends a circle of bases.
    std::map<std::string, std::optional<Json>, std::less<>> _files;
};

}  // namespace Engine
