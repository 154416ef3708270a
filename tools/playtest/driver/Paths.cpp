/*
 * Reads a path from left to right, cutting one name or index off its front at a time. The first
 * name picks a live instance by its type, and each later step turns the current value into the
 * next. An empty value is passed along to the end, while a name that cannot be understood throws.
 */
#include "playtest/driver/Paths.h"

#include <cctype>
#include <charconv>

#include "engine/assets/Scenes.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Failure.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr std::string_view Separators = ".[";

std::vector<Referable*> LiveInstances(std::string_view typeName) {
    const TypeInfo* type = Types::Find(typeName);
    if (!type) throw Failure("there is no type `{}`", typeName);

    std::vector<Referable*> found;
    for (Referable* system : Rookery::RookEngine::AllSystems()) {
        if (type->fromReferable(system)) found.push_back(system);
    }
    // Only components are looked for in the scenes. For other types the systems are the whole
    // answer.
    if (!type->IsA(TypeOf<Component>())) return found;

    std::vector<Referable*> inactive;
    for (Object* root : Scenes::Roots()) {
        root->Visit([&](Object& object) {
            // Takes one component from each object, so an object with two of the type counts once.
            if (Component* component = object.GetComponent(*type)) {
                (object.IsActive() ? found : inactive).push_back(component);
            }
        });
    }
    // With the inactive ones last, index 0 is inactive only if there is no system or active
    // component of the type.
    found.insert(found.end(), inactive.begin(), inactive.end());
    return found;
}

// Shortens the caller's path: "Unit[2].CurrentHP" gives "Unit" and leaves "[2].CurrentHP". Without
// a separator it takes everything.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find_first_of(Separators));
    path.remove_prefix(name.size());
    return name;
}

// The path must start with the bracket. "[2].CurrentHP" gives 2 and leaves ".CurrentHP", while
// "[]", "[-1]" and "[2" throw.
size_t TakeIndex(std::string_view& path) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(path.begin() + 1, path.end(), index);
    if (error != std::errc() || end == path.end() || *end != ']') throw Failure("`{}` is not an index", path);
    path = {end + 1, path.end()};
    return index;
}

/// "_btnStart", "btnStart" and "BtnStart" all give "btnStart".
std::string PlainName(std::string_view name) {
    std::string plain(name.substr(name.starts_with('_') ? 1 : 0));
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // have.
    if (!plain.empty()) plain[0] = char(std::tolower(static_cast<unsigned char>(plain[0])));
    return plain;
}

/// The readable member of exactly that name, or else one of the same plain name.
const MemberInfo* FindMember(const TypeInfo* type, std::string_view name) {
    const MemberInfo* similar = nullptr;
    // Goes from the type to its bases. An exact name in a base still beats a similar one nearer
    // by, and among similar ones the first found wins.
    for (; type; type = type->base) {
        for (const MemberInfo& member : type->members) {
            if (member.kind == MemberKind::Method) continue;
            if (member.name == name) return &member;
            if (!similar && PlainName(member.name) == PlainName(name)) similar = &member;
        }
    }
    return similar;
}

Value StepTo(const Value& from, std::string_view name) {
    if (!from) return {};
    if (from.Kind() == ValueKind::Optional) return StepTo(from.Element(0), name);
    // A map's keys are used just as written, ahead of the axes and members, so "x" can be a key.
    if (from.Kind() == ValueKind::Map) return from.Member(name);
    if (from.Kind() == ValueKind::Ref && !from.Target()) return {};

    constexpr std::string_view Axes = "xyz";
    const size_t axis = name.size() == 1 ? Axes.find(name[0]) : Axes.npos;
    if (const Vec3* vector = from.As<Vec3>(); vector && axis < 3) return Value::Holding((*vector)[int(axis)]);
    if (const Vec2* vector = from.As<Vec2>(); vector && axis < 2) return Value::Holding((*vector)[int(axis)]);

    const TypeInfo* type = from.Type().record ? &from.Type().record() : nullptr;
    // The type of the object itself replaces the declared one, so that members it adds can be
    // named too.
    if (from.Target()) type = Types::Of(*from.Target());
    if (const MemberInfo* member = FindMember(type, name)) return from.Member(member->name);

    // Members come first, then "Object", then component types, then descendants. A name that is
    // also a known type therefore never reaches a descendant.
    if (Object* object = ObjectOf(from)) {
        if (name == Object::TypeName) return Value::OfObject(object);
        if (const TypeInfo* sibling = Types::Find(name)) return Value::OfObject(object->GetComponent(*sibling));
        if (Object* descendant = object->FindDescendant(name)) return Value::OfObject(descendant);
    }
    throw Failure("{} has no member `{}`", type ? std::string(type->name) : "the value " + from.ToText(), name);
}

}  // namespace

Value Resolve(std::string_view path) {
    const std::vector<Referable*> instances = LiveInstances(TakeName(path));
    const size_t index = path.starts_with('[') ? TakeIndex(path) : 0;
    // An index past the end gives an empty value, and StepTo hands that on without checking the
    // names that follow.
    Value value = index < instances.size() ? Value::OfObject(instances[index]) : Value();

    while (!path.empty()) {
        if (path.starts_with('[')) {
            value = value.Element(TakeIndex(path));
        } else {
            path.remove_prefix(1);
            value = StepTo(value, TakeName(path));
        }
    }
    return value;
}

size_t Count(std::string_view path) {
    if (path.find_first_of(Separators) == path.npos) return LiveInstances(path).size();
    const Value list = Resolve(path);
    // A value whose type has no size is refused, but an empty value is not, since the list may
    // just be absent at present.
    if (list && !list.Type().size) throw Failure("`{}` is not a list", path);
    return list.Size();
}

Object* ObjectOf(const Value& value) {
    if (const auto* component = dynamic_cast<Component*>(value.Target())) return &component->GetObject();
    return dynamic_cast<Object*>(value.Target());
}

}  // namespace Playtest
