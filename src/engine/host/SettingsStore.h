#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

/// An integer has 64 bits, as SQLite keeps it, so that a larger one that another program stored reads as it is.
using SettingValue = std::variant<int64_t, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
/// New values by key. A key without a value is deleted.
using SettingChanges = std::map<std::string, std::optional<SettingValue>, std::less<>>;

/// Where the stored settings are kept between launches.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// All that has been committed.
    const SettingValues& Values() const { return _values; }

    /// Stores all of the changes or none of them. Returns the reason when it is none.
    [[nodiscard]] std::optional<std::string> Commit(const SettingChanges& changes);

protected:
    /// Makes the changes last. This base keeps them in memory only.
    virtual std::optional<std::string> Write(const SettingChanges&) { return std::nullopt; }

    SettingValues _values;
};

}  // namespace Engine
