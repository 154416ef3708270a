#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// A multicast event. Raising it calls a snapshot of its listeners in the order they subscribed, without allocating.
/// A subscription ends by itself when its listener is destroyed, and a listener may destroy the event.
///
///     health.OnHealthChanged.Add(this, &UnitLevel::UpdateLevel);
///     OnHealthChanged(_currentHealth);
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `handler` is a method of the listener or a function; it takes all of the event's arguments, or none.
    /// Subscribing the same method again changes nothing.
    template <class Listener, class F>
    void Add(Listener* listener, F handler) {
        MethodKey method{};
        if constexpr (std::is_member_function_pointer_v<F>) {
            method = KeyOf(handler);
            if (Find(listener->GetHandle(), method) >= 0) return;
        }
        Append({{listener, std::move(handler)}, method});
    }

    void Add(Callback<Args...> callback) {
        if (callback) Append({std::move(callback), {}});
    }

    template <class Method>
    void Remove(const Referable* listener, Method method) {
        const int index = Find(listener->GetHandle(), KeyOf(method));
        if (index < 0) return;
        auto& entries = Writable();
        entries.erase(entries.begin() + index);
    }

    /// Ends every subscription of the listener.
    void Remove(const Referable* listener) {
        if (!_entries) return;
        std::erase_if(Writable(), [&](const Entry& entry) { return entry.call.GetOwner() == listener->GetHandle(); });
    }

    void Clear() { _entries.reset(); }

    bool HasListeners() const {
        if (!_entries) return false;
        for (const Entry& entry : *_entries) {
            if (entry.call) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        const auto snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.call(args...);
    }

    /// Drops all listeners and then calls them; those added meanwhile wait for the next time.
    void RaiseOnce(Args... args) { Event(std::move(*this))(args...); }

private:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Entry {
        Callback<Args...> call;
        MethodKey method;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey), "Only a method can be told from other handlers");
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    int Find(Handle listener, const MethodKey& method) const {
        const int count = _entries ? int(_entries->size()) : 0;
        for (int i = 0; i < count; ++i) {
            const Entry& entry = (*_entries)[i];
            if (entry.call.GetOwner() == listener && entry.method == method) return i;
        }
        return -1;
    }

    /// The list, copied first if a raise is walking it.
    std::vector<Entry>& Writable() {
        if (!_entries) {
            _entries = std::make_shared<std::vector<Entry>>();
        } else if (_entries.use_count() > 1) {
            _entries = std::make_shared<std::vector<Entry>>(*_entries);
        }
        return *_entries;
    }

    void Append(Entry entry) {
        auto& entries = Writable();
        if (entries.size() == entries.capacity()) std::erase_if(entries, [](const Entry& old) { return !old.call; });
        entries.push_back(std::move(entry));
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace Engine
