/*
 * Delivers each resource file as one JSON value with its bases worked in, and keeps the result in
 * _files. Read parses the text, then lets Complete merge an asset over its base or ApplyToObject
 * build up an object with its children and components. Both fetch bases through Get, so a base is
 * complete before anything is laid over it.
 */
#include "engine/assets/AssetSources.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {

const Json* AssetSources::Get(std::string_view path) {
    auto file = _files.find(path);
    if (file == _files.end()) {
        // The empty entry must exist before Read runs: if A is based on B and B on A, the inner
        // Get for A finds it and returns null. The iterator survives the files added meanwhile, as
        // std::map does not move its elements.
        file = _files.emplace(path, std::nullopt).first;
        file->second = Read(path);
    }
    return file->second ? &*file->second : nullptr;
}

std::optional<Json> AssetSources::Read(std::string_view path) {
    const auto text = Resources::ReadFile(std::string(path) + ".json");
    if (!text) return std::nullopt;

    std::string error = "it is not a JSON object";
    const auto written = Json::Parse(*text, &error);
    if (!written || !written->IsObject()) {
        Log::Error("{}.json: {}", path, error);
        return std::nullopt;
    }

    const Json* baseName = written->Find("base");
    const Json* base = baseName ? Get(baseName->AsText()) : nullptr;
    // An asset may leave out "type" and inherit it; without one in either place the file is an
    // object template.
    if (written->Find("type") || (base && base->Find("type"))) return Complete(*written, path);

    Json object;
    ApplyToObject(object, *written, path);
    return object;
}

Json AssetSources::Complete(const Json& written, std::string_view file) {
    const Json* name = written.Find("base");
    const Json* base = name ? GetBase(*name, file) : nullptr;
    // Merges into a copy, so the stored base stays as it is. A base {"a":1,"b":2} under
    // {"b":null,"c":3} gives {"a":1,"c":3}.
    Json asset = base ? *base : Json();
    asset.Merge(written);
    asset.Erase("base");
    return asset;
}

const Json* AssetSources::GetBase(const Json& name, std::string_view file) {
    const Json* base = Get(name.AsText());
    if (!base) Log::Error("{}.json: the base {} is missing, broken or based on this file", file, name.Dump());
    return base;
}

void AssetSources::ApplyToObject(Json& object, const Json& written, std::string_view file) {
    if (const Json* names = written.Find("base")) {
        // A base named here replaces all that the object had inherited so far.
        object = {};
        for (const Json& name : names->IsArray() ? names->AsArray() : Json::Array{*names}) {
            const Json* base = GetBase(name, file);
            // The first base found is copied whole; each later one is applied over it and wins
            // where both set a key.
            if (base && object.IsNull()) {
                object = *base;
            } else if (base) {
                ApplyToObject(object, *base, file);
            }
        }
    }
    object.EditObject();

    for (const JsonMember& member : written.AsObject()) {
        if (member.key == "base") continue;
        // A null for "children" falls to the next branch and removes all inherited children.
        if (member.key == "children" && !member.value.IsNull()) {
            ApplyToChildren(object, member.value, file);
        } else if (member.value.IsNull()) {
            object.Erase(member.key);
        } else if (IsComponentKey(member.key)) {
            ApplyToComponent(object, member, written);
        } else {
            object[member.key] = member.value;
        }
    }
}

void AssetSources::ApplyToChildren(Json& object, const Json& children, std::string_view file) {
    if (!children.IsObject()) Log::Error("{}.json: \"children\" must be an object of children by name", file);

    for (const auto& [path, written] : children.AsObject()) {
        Json* parent = &object;
        std::string_view name = path;
        // "Body/Arm/Hand" steps to Body, then to Arm, and leaves "Hand" in `name`. Only that last
        // name may be new.
        for (size_t slash; parent && (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1)) {
            parent = (*parent)["children"].Find(name.substr(0, slash));
        }

        if (!parent) {
            Log::Error("{}.json: there is no object on the way to '{}'", file, path);
        } else if (written.IsNull()) {
            (*parent)["children"].Erase(name);
        } else if (written.IsObject()) {
            ApplyToObject((*parent)["children"][name], written, file);
        } else {
            Log::Error("{}.json: the child '{}' must be an object", file, path);
        }
    }
}

void AssetSources::ApplyToComponent(Json& object, const JsonMember& component, const Json& written) {
    const TypeInfo* type = Types::Find(component.key);
    if (type && !object.Find(component.key)) {
        for (JsonMember& inherited : object.EditObject()) {
            // An inherited component that `written` names itself is passed over, since it gets its
            // own fields from there.
            const TypeInfo* inheritedType = written.Find(inherited.key) ? nullptr : Types::Find(inherited.key);
            if (!inheritedType || !(type->IsA(*inheritedType) || inheritedType->IsA(*type))) continue;

            // The more derived of the two types stays, with the fields of both.
            if (type->IsA(*inheritedType)) inherited.key = component.key;
            // With an inherited Light and a written SpotLight derived from it, the one entry
            // becomes SpotLight and keeps the fields of Light that are not overwritten.
            inherited.value.Merge(component.value);
            return;
        }
    }
    object[component.key].Merge(component.value);
}

}  // namespace Engine
