/*
 * Looks up descriptions by name or by native C++ type in one registry that Types::Add fills, and
 * searches a class and its bases for a member.
 */
#include "engine/reflect/TypeInfo.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byNativeType;
};

Registry& KnownTypes() {
    static Registry registry;
    return registry;
}

}  // namespace

// The class's own members come first, so they hide a base's member of the same name. After a null
// result, self may already point at a base.
const MemberInfo* TypeInfo::FindMember(std::string_view memberName, void*& self) const {
    for (const MemberInfo& member : members) {
        if (member.name == memberName) return &member;
    }
    if (!base) return nullptr;
    self = toBase(self);
    return base->FindMember(memberName, self);
}

// Only the address is kept, so type must outlive every later lookup.
void Types::Add(const TypeInfo& type) {
    KnownTypes().byName[type.name] = &type;
    KnownTypes().byNativeType[*type.nativeType] = &type;
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = KnownTypes().byName.find(name);
    return found != KnownTypes().byName.end() ? found->second : nullptr;
}

// Matches the exact dynamic type: an object of an unregistered subclass gives null even if its
// base is registered.
const TypeInfo* Types::Of(const Referable& object) {
    const auto found = KnownTypes().byNativeType.find(typeid(object));
    return found != KnownTypes().byNativeType.end() ? found->second : nullptr;
}

}  // namespace Engine
