#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSources.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Component.h"

namespace Engine {

/// Builds the templates and assets of a launch from their sources, once each. They may refer to each other in circles:
/// each is listed before its fields are read. Only the engine uses it; the game asks `Resources`.
class AssetLibrary {
public:
    Referable* Get(std::string_view path);

    /// The loaded thing as that type: itself, or a component of it. Null when it is neither.
    static Referable* ViewAs(Referable& loaded, const TypeInfo& type);

private:
    /// Where a value stands: for messages, and for the links that start from its object.
    struct Place {
        std::string_view file;
        Object* object = nullptr;
        std::string_view typeName;
    };

    using UnreadComponents = std::vector<std::pair<Component*, const Json*>>;

    Object& BuildTemplate(std::string_view path, const Json& source);
    void BuildObject(Object& object, const Json& source, std::string_view file, UnreadComponents& unread);

    Asset* MakeAsset(const Json& source, const TypeInfo* defaultType, std::string_view file);
    void FillAsset(Asset& asset, Json source, std::string_view file);

    JsonReader ReaderAt(const Place& place);
    Referable* Resolve(const Json& json, const TypeInfo& type, const Place& place, std::string& problem);

    AssetSources _sources;
    std::map<std::string, Referable*, std::less<>> _loaded;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::vector<std::string> _openInPlace;  // the assets written in place that are being read, with their files
};

}  // namespace Engine
