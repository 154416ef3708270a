/*
 * Writes first and changes the values in memory only after that succeeds, so `Values` never shows
 * a change whose write reported failure.
 */
#include "engine/host/SettingsStore.h"

namespace Engine {

std::optional<std::string> SettingsStore::Commit(const SettingChanges& changes) {
    if (auto failure = Write(changes)) return failure;
    for (const auto& [key, value] : changes) {
        if (value) {
            _values.insert_or_assign(key, *value);
        } else {
            _values.erase(key);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
