#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Engine {

class Referable;

/// Names a `Referable` by its slot and the generation of that slot, so that a stale handle is detected, never followed.
class Handle {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    Referable* Get() const { return IsAlive() ? _slots[_slot].target : nullptr; }

    /// False for the default handle; true also when the target has since gone.
    bool WasSet() const { return _slot != 0; }

    /// Tells targets apart even after they have gone. Its value differs between launches: never order by it.
    uint64_t Key() const { return uint64_t{_generation} << 32 | _slot; }

    bool operator==(const Handle&) const = default;

private:
    friend class Referable;

    struct Slot {
        Referable* target;
        uint32_t nextFree;
    };

    static Handle Acquire(Referable* target);
    void Release() const;

    // The generations apart from the rest, since every following of a `Ref` reads one: packed, more of them stay in
    // the processor's cache.
    static uint32_t _noGeneration;
    static Slot _noSlot;
    static uint32_t* _generations;
    static Slot* _slots;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// The base of all that a `Ref` can point to and that can own a subscription, a tween or a routine: objects,
/// components, assets, systems and screen controllers.
class Referable {
public:
    Referable() : _handle(Handle::Acquire(this)) {}
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { _handle.Release(); }

    Handle GetHandle() const { return _handle; }

private:
    Handle _handle;
};

/// The part of a `Ref` that does not depend on its type; the field descriptions work on this.
class RefBase {
public:
    Handle GetHandle() const { return _handle; }

    /// `address` is the target seen as the reference's own type.
    void Bind(const Referable& target, void* address) {
        _handle = target.GetHandle();
        _address = address;
    }

    /// Points at `twin`, which has the same dynamic type as the present, living target.
    void MoveTo(Referable& twin);

    void Reset() { *this = {}; }

protected:
    [[noreturn]] static void FailOnNull(const char* where);

    void* _address = nullptr;
    Handle _handle;
};

/// A pointer that reads as null once its target is gone. Whatever is kept beyond the current call is a `Ref`; raw
/// pointers and references are for the length of a call.
///
/// It converts to `T*`, and compares as that pointer. `T` may be an interface that the target implements, and may be
/// only declared wherever the `Ref` is not made from a pointer.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target) {
        if (!target) return;
        auto* address = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::derived_from<T, Referable>) {
            Bind(*target, address);
        } else {
            Bind(dynamic_cast<const Referable&>(*target), address);
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _handle.IsAlive() ? static_cast<T*>(_address) : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_handle.IsAlive()) [[unlikely]]
            FailOnNull(__PRETTY_FUNCTION__);
        return static_cast<T*>(_address);
    }
    T& operator*() const { return *operator->(); }
};

}  // namespace Engine
