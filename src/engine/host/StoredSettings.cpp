/*
 * Lays the launch's uncommitted changes over the values in the settings store. Reads look at the
 * changes first and then at the store, so a new value is seen at once; setters touch only the
 * changes. `Commit` hands them to the store as one batch and clears them only on success.
 */
#include "engine/host/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/host/HostServices.h"
#include "engine/host/SettingsStore.h"

namespace Engine::StoredSettings {
namespace {

struct State {
    SettingChanges uncommitted;
    Event<> onBeforeCommit;
    Event<> onCommitted;
    Event<> onCommitFailed;
    bool isFailing = false;
};

SettingsStore& Store() {
    return *HostServices::Current().settings;
}

const SettingValue* FindCommitted(std::string_view key) {
    const auto found = Store().Values().find(key);
    return found == Store().Values().end() ? nullptr : &found->second;
}

// A change without a value is a pending deletion: it gives null and hides the value still in the
// store. The pointer leads into a map, so use it before that key changes again.
const SettingValue* Find(std::string_view key) {
    const SettingChanges& changes = PerLaunch<State>().uncommitted;
    const auto change = changes.find(key);
    if (change == changes.end()) return FindCommitted(key);
    return change->second ? &*change->second : nullptr;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // `get_if` gives null for a null pointer as well as for another type, so one test covers both.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

// Keeps only what differs from the store. With 5 committed, setting 6 records a change, and
// setting 5 again removes it, leaving nothing to write. Deleting a key that was never committed
// just drops its pending value.
void Change(std::string_view key, std::optional<SettingValue> value) {
    SettingChanges& changes = PerLaunch<State>().uncommitted;
    const SettingValue* committed = FindCommitted(key);
    if (committed ? value != *committed : value.has_value()) {
        changes.insert_or_assign(std::string(key), std::move(value));
    } else if (const auto undone = changes.find(key); undone != changes.end()) {
        changes.erase(undone);
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int64_t* stored = std::get_if<int64_t>(Find(key));
    if (!stored) return fallback;
    using Limits = std::numeric_limits<int>;
    const int value = int(std::clamp<int64_t>(*stored, Limits::min(), Limits::max()));
    if (value != *stored) {
        Log::Warning("The stored {} holds {}, beyond the range of an int, and it is read as {}.", key, *stored, value);
        // Reading can thus leave a change to commit. Later reads find the corrected value, so the
        // warning is not repeated: 3000000000 is reported once and then reads as 2147483647.
        Change(key, int64_t{value});
    }
    return value;
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Change(key, value);
}

void SetFloat(std::string_view key, float value) {
    Change(key, value);
}

void SetString(std::string_view key, std::string value) {
    Change(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

Event<>& OnBeforeCommit() {
    return PerLaunch<State>().onBeforeCommit;
}

Event<>& OnCommitted() {
    return PerLaunch<State>().onCommitted;
}

Event<>& OnCommitFailed() {
    return PerLaunch<State>().onCommitFailed;
}

void Commit() {
    State& state = PerLaunch<State>();
    // Listeners run before the test for emptiness, so a commit goes ahead even if only they stored
    // something.
    state.onBeforeCommit();
    if (state.uncommitted.empty()) return;

    const auto failure = Store().Commit(state.uncommitted);
    // The previous outcome is kept to tell a change of state from a repeat: a second failure in a
    // row returns silently, with the changes still pending.
    const bool wasFailing = std::exchange(state.isFailing, failure.has_value());
    if (failure) {
        if (wasFailing) return;
        Log::Error("Progress cannot be saved: {}. The game keeps trying.", *failure);
        state.onCommitFailed();
        return;
    }
    // Cleared before `onCommitted` is raised, so that what its listeners store stays pending for
    // the next commit.
    state.uncommitted.clear();
    if (wasFailing) Log::Warning("Progress is being saved again.");
    state.onCommitted();
}

}  // namespace Engine::StoredSettings
