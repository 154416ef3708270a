/*
 * Maps a service type and a key to an implementation and gives out instances of it. `Resolve` has
 * `Setup` create what is needed, and `Fill` then calls `Resolve` for each injected member, so
 * dependencies are made depth first.
 */
#include "framework/inject/RookInjectContainer.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Rookery::inline Injection {
namespace {

std::string_view TargetName(const ValueType& refType) {
    const TypeInfo* target = refType.targetType ? *refType.targetType : nullptr;
    return target ? target->name : "?";
}

}  // namespace

bool RookInjectContainer::Register(Service service, std::string_view key, TypeData data) {
    const auto known = _types.find(service.refType);
    // An implementation may be registered once in the whole container, while a key need only be
    // unique within its service type.
    if (IsRegistered(*data.type) || (known != _types.end() && known->second.byKey.contains(key))) {
        Log::Error("Register type is failed! `{}` or the key `{}` is registered already.", data.type->name, key);
        return false;
    }
    // `try_emplace` leaves an existing entry alone, so a further key joins those already known for
    // the service.
    _types.try_emplace(service.refType, Implementations{service}).first->second.byKey.emplace(key, data);
    _implementations.push_back(data.type);
    return true;
}

bool RookInjectContainer::IsRegistered(const TypeInfo& implementation) const {
    return std::ranges::find(_implementations, &implementation) != _implementations.end();
}

Referable* RookInjectContainer::Resolve(const ValueType& refType, std::string_view key) {
    const auto known = _types.find(&refType);
    if (known == _types.end()) {
        Log::Error("The type `{}` is not registered.", TargetName(refType));
        return nullptr;
    }
    const auto keyed = known->second.byKey.find(key);
    if (keyed == known->second.byKey.end()) {
        Log::Error("There is no implementation registered with the key `{0}` for the type `{1}`.", key,
                   TargetName(refType));
        return nullptr;
    }
    TypeData& data = keyed->second;
    if (!data.isSingleton) return Setup(*data.type);
    // A singleton is made at its first request. If `Setup` fails, the instance stays null and the
    // next request tries again.
    if (!data.instance) data.instance = Setup(*data.type);
    return data.instance;
}

Referable* RookInjectContainer::Setup(const TypeInfo& type) {
    // The container does not create components, so a component service has to be registered as a
    // singleton with its instance.
    if (!type.create || type.IsA(TypeOf<Component>())) {
        Log::Error("The service `{}` has no instance, and the container can't make one.", type.name);
        return nullptr;
    }
    // The reference is to the object and not to its place in `_made`, so it holds when `Fill`
    // makes further services and the list grows.
    Referable& instance = *_made.emplace_back(type.create());
    Fill(type, instance);
    return &instance;
}

bool RookInjectContainer::Fill(const TypeInfo& declaredType, Referable& object) {
    const TypeInfo* dynamicType = Types::Of(object);
    // The object's actual type comes first, so that members declared in a derived class are filled
    // too.
    const TypeInfo& type = dynamicType ? *dynamicType : declaredType;
    bool isComplete = true;
    type.ForEachMember(type.fromReferable(&object), [&](const MemberInfo& member, void* self) {
        // After the first failure the remaining members are skipped; those already bound stay
        // bound.
        if (!isComplete || member.kind != MemberKind::Injected) return;
        Referable* service = Resolve(member.type(), member.key);
        isComplete = service != nullptr;
        if (!service) return;
        // `at` finds its entry because `Resolve` has just succeeded for the same type. The stored
        // cast turns the common base pointer into the one the member needs.
        static_cast<RefBase*>(member.address(self))->Bind(*service, _types.at(&member.type()).service.cast(service));
    });
    return isComplete;
}

}  // namespace Rookery::inline Injection
