#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Rookery::inline Injection {

/// Hands out services by type and key, and fills the members that a class lists under `INJECT`. It owns the services
/// that it makes. A failure is logged as an error and gives null or false.
class RookInjectContainer : public Referable {
public:
    /// A new, injected `Class` at every resolution of `Service`.
    template <class Service, class Class = Service>
    bool Register(std::string_view key = {}) {
        return Register(ServiceOf<Service>(), key, {&TypeOf<Class>()});
    }

    /// One `Class`, made and injected at the first resolution.
    template <class Service, class Class = Service>
    bool RegisterSingleton(std::string_view key = {}) {
        return Register(ServiceOf<Service>(), key, {&TypeOf<Class>(), true});
    }

    /// A ready instance, which is not injected.
    template <std::derived_from<Referable> T>
    bool RegisterSingleton(T* instance, std::string_view key = {}) {
        return Register(ServiceOf<T>(), key, {&TypeOf<T>(), true, instance});
    }

    template <class T>
    T* Resolve(std::string_view key = {}) {
        if constexpr (Described<T>) RegisterTypes<T>();
        return dynamic_cast<T*>(Resolve(ValueTypeOf<Ref<T>>(), key));
    }

    /// Fills the members of the object's dynamic type in order, and stops at the first that cannot be resolved.
    /// A class that was not registered becomes a per-resolution service.
    template <class T>
    bool Inject(T& object) {
        using Class = typename T::Self;
        if (!IsRegistered(TypeOf<Class>()) && !HasService(ValueTypeOf<Ref<Class>>())) Register<Class>();
        return Fill(TypeOf<Class>(), object);
    }

    /// A new, injected instance of the type.
    Referable* Setup(const TypeInfo& type);

private:
    /// A requested type is known by the type of a `Ref` to it.
    struct Service {
        const ValueType* refType;
        void* (*cast)(Referable* instance);
    };

    struct TypeData {
        const TypeInfo* type = nullptr;
        bool isSingleton = false;
        Ref<Referable> instance;
    };

    struct Implementations {
        Service service;
        std::map<std::string, TypeData, std::less<>> byKey;
    };

    template <class T>
    static Service ServiceOf() {
        return {&ValueTypeOf<Ref<T>>(), [](Referable* instance) -> void* { return dynamic_cast<T*>(instance); }};
    }

    bool Register(Service service, std::string_view key, TypeData data);
    bool IsRegistered(const TypeInfo& implementation) const;
    bool HasService(const ValueType& refType) const { return _types.contains(&refType); }
    Referable* Resolve(const ValueType& refType, std::string_view key);
    bool Fill(const TypeInfo& declaredType, Referable& object);

    std::map<const ValueType*, Implementations> _types;
    std::vector<const TypeInfo*> _implementations;
    std::vector<std::unique_ptr<Referable>> _made;
};

}  // namespace Rookery::inline Injection
