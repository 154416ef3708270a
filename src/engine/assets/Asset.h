#pragma once

#include <string>

#include "engine/reflect/Describe.h"

namespace Engine {

/// Shared data that is not a tree of objects: settings, a model, a material. Its file is a JSON object of its fields
/// with a "type", and perhaps a "base" file from which it differs. A `Ref` field names an asset by its path, or holds
/// such an object in place (where "type" defaults to the field's).
///
/// An asset is loaded once and lives as long as the launch.
class Asset : public Referable {
public:
    /// The resource path; for an asset written in place, that of the file it stands in.
    const std::string& Path() const { return _path; }

    /// The last name of the path.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

    /// Runs once the fields are set: the place to check them and to derive from them.
    virtual void OnLoaded() {}

    DESCRIBE(Asset, void, PROPERTIES(Name))

private:
    friend class AssetLibrary;

    std::string _path;
};

}  // namespace Engine
