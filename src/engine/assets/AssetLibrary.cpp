/*
 * Turns completed JSON sources into live templates and assets. Get looks in _loaded, and otherwise
 * builds a template from a source without a "type" or an asset from one with it; either is listed
 * in _loaded before references in its fields are followed, so a reference that leads back finds
 * the entry. Fields are read by a JsonReader whose callback enters Resolve, which may call Get
 * again, so loading recurses along references. In a template, component fields come last, once the
 * whole tree stands, so that "#" links can reach any object in it.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"

namespace Engine {
namespace {

/// What an object says of itself in a template.
struct ObjectSettings {
    std::optional<std::string> name;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    bool active = true;
    Layer layer = Layer::Default;
    std::string tag;

    DESCRIBE(ObjectSettings, void, FIELDS(name, position, rotation, scale, active, layer, tag))
};

// Takes null, so that the result of Types::Find can be passed in unchecked.
bool CanCreate(const TypeInfo* type, const TypeInfo& kind) {
    return type && type->create && type->IsA(kind);
}

/// `link` is what follows the "#".
Object* FollowLink(Object& from, std::string_view link) {
    if (link.empty()) return &from;

    const size_t slash = link.find('/');
    const std::string_view first = link.substr(0, slash);
    const std::string_view rest = slash == link.npos ? "" : link.substr(slash + 1);
    // Each ".." goes up one parent and the rest is followed from there; above the root there is
    // nothing to find.
    if (first == "..") return from.Parent() ? FollowLink(*from.Parent(), rest) : nullptr;

    // The first name is sought below the object, then as the object itself, then the same way from
    // each parent upwards, so the nearest match wins. The rest of the link is sought only under
    // that match: if it fails there, no wider scope is tried.
    for (Object* scope = &from; scope; scope = scope->Parent()) {
        Object* found = scope->FindDescendant(first);
        if (!found && scope->Name() == first) found = scope;
        if (found) return rest.empty() ? found : found->Find(rest);
    }
    return nullptr;
}

}  // namespace

Referable* AssetLibrary::Get(std::string_view path) {
    if (const auto loaded = _loaded.find(path); loaded != _loaded.end()) return loaded->second;

    const Json* source = _sources.Get(path);
    if (!source) return nullptr;
    if (!source->Find("type")) return &BuildTemplate(path, *source);

    Asset* asset = MakeAsset(*source, nullptr, path);
    // A null is listed too, so that a source with an unusable type is reported once and later
    // calls get null straight from the map.
    _loaded.emplace(path, asset);
    if (asset) FillAsset(*asset, *source, path);
    return asset;
}

Referable* AssetLibrary::ViewAs(Referable& loaded, const TypeInfo& type) {
    if (type.fromReferable && type.fromReferable(&loaded)) return &loaded;
    const auto* object = dynamic_cast<Object*>(&loaded);
    return object ? object->GetComponent(type) : nullptr;
}

Object& AssetLibrary::BuildTemplate(std::string_view path, const Json& source) {
    // For "props/lamp" this is "lamp". Without a slash, rfind gives npos and npos + 1 wraps to 0,
    // which keeps the whole path.
    const std::string name(path.substr(path.rfind('/') + 1));
    Object& root = ObjectStore::Instance().MakeRoot(name, ObjectStore::RootKind::Template);
    _loaded.emplace(path, &root);

    // Holds pointers into `source`, which must stay in place until the loop ends. Reading a
    // component may load more files, but adding to a std::map does not move its elements.
    UnreadComponents unread;
    BuildObject(root, source, path, unread);
    for (const auto& [component, fields] : unread) {
        ReaderAt({path, &component->GetObject(), component->GetType().name}).ReadFields(*fields, *component);
    }
    return root;
}

void AssetLibrary::BuildObject(Object& object, const Json& source, std::string_view file, UnreadComponents& unread) {
    Json own = Json::Members();
    for (const auto& [key, value] : source.AsObject()) {
        if (!AssetSources::IsComponentKey(key)) {
            if (key != "children") own[key] = value;
        } else if (const TypeInfo* type = Types::Find(key); CanCreate(type, TypeOf<Component>())) {
            unread.emplace_back(&ObjectStore::Attach(object, *type), &value);
        } else {
            Log::Error("{}.json: {}: '{}' is not a component type", file, object.Path(), key);
        }
    }

    // A layer is inherited from the parent.
    ObjectSettings settings{.layer = object.Parent() ? object.Parent()->GetLayer() : Layer::Default};
    // Fields missing from `own` keep the values set above, and a key that ObjectSettings lacks is
    // reported as an unknown field.
    ReaderAt({file, &object}).Read(own, Value::Of(settings));
    if (settings.name) object.SetName(*settings.name);
    object.SetLocalPosition(settings.position);
    object.SetLocalRotation(settings.rotation);
    object.SetLocalScale(settings.scale);
    object.SetLayer(settings.layer);
    object.SetTag(settings.tag);
    ObjectStore::SetActiveQuietly(object, settings.active);

    // Children come after SetLayer, since each takes its default layer from this object.
    if (const Json* children = source.Find("children")) {
        for (const auto& [name, child] : children->AsObject()) {
            BuildObject(ObjectStore::Instance().MakeChild(name, object), child, file, unread);
        }
    }
}

// Without a "type" in the source, `defaultType` must not be null: the error message reads its
// name.
Asset* AssetLibrary::MakeAsset(const Json& source, const TypeInfo* defaultType, std::string_view file) {
    const Json* typeName = source.Find("type");
    const TypeInfo* type = typeName ? Types::Find(typeName->AsText()) : defaultType;
    if (!CanCreate(type, TypeOf<Asset>())) {
        Log::Error("{}.json: '{}' is not an asset type", file, typeName ? typeName->AsText() : defaultType->name);
        return nullptr;
    }
    Asset& asset = *_assets.emplace_back(static_cast<Asset*>(type->create()));
    asset._path = file;
    return &asset;
}

// Takes a copy, because "type" has to go before the fields are read. When A and B refer to each
// other, loading A runs OnLoaded of B first, while A is still being read.
void AssetLibrary::FillAsset(Asset& asset, Json source, std::string_view file) {
    source.Erase("type");
    ReaderAt({file, nullptr, Types::Of(asset)->name}).ReadFields(source, asset);
    asset.OnLoaded();
}

// Both callbacks keep a copy of `place`, but its string views and object are borrowed and must
// outlive the reader.
JsonReader AssetLibrary::ReaderAt(const Place& place) {
    const auto report = [place](const std::string& field, const std::string& problem) {
        const std::string object = place.object ? place.object->Path() + ": " : "";
        const char* dot = place.typeName.empty() || field.empty() ? "" : ".";
        Log::Error("{}.json: {}{}{}{}: {}", place.file, object, place.typeName, dot, field, problem);
    };
    const auto resolve = [this, place](const Json& json, const TypeInfo& type, std::string& problem) {
        return Resolve(json, type, place, problem);
    };
    return JsonReader(report, resolve);
}

Referable* AssetLibrary::Resolve(const Json& json, const TypeInfo& type, const Place& place, std::string& problem) {
    const std::string& text = json.AsText();
    Referable* found = nullptr;
    if (json.IsObject()) {
        // With the file that it stands in for its base, an asset would hold itself without end.
        std::string written = fmt::format("{} {}", place.file, json.Dump());
        // The same text in the same file, met again while it is still open, can only lead to
        // itself once more.
        if (std::ranges::count(_openInPlace, written) > 0) {
            problem = "it holds itself";
            return nullptr;
        }
        _openInPlace.push_back(std::move(written));
        Json source = _sources.Complete(json, place.file);
        // An asset written in place is not listed in _loaded, so each place that writes one gets
        // an object of its own.
        Asset* asset = MakeAsset(source, &type, place.file);
        if (asset) FillAsset(*asset, std::move(source), place.file);
        _openInPlace.pop_back();
        found = asset;
    } else if (text.starts_with('#')) {
        found = place.object ? FollowLink(*place.object, std::string_view(text).substr(1)) : nullptr;
    } else {
        found = Get(text);
    }

    Referable* target = found ? ViewAs(*found, type) : nullptr;
    if (!target) problem = fmt::format("{} {} {}", json.Dump(), found ? "is not a" : "names no", type.name);
    return target;
}

}  // namespace Engine
