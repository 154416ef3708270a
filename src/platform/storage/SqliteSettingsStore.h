#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/SettingsStore.h"

struct sqlite3;

namespace Platform {

/// The stored settings as one SQLite file in a folder, which it keeps to itself for as long as it lives.
class SqliteSettingsStore : public Engine::SettingsStore {
public:
    static constexpr const char* FileName = "save.sqlite";

    struct Opened {
        std::unique_ptr<SqliteSettingsStore> store;  ///< null when the save cannot be used
        std::string message;                         ///< for the player: why not, or that the save was damaged
    };

    /// Creates the folder and the file as needed. A damaged file is moved aside and a fresh one started.
    static Opened Open(const std::filesystem::path& folder);

    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;
    ~SqliteSettingsStore() override;

private:
    SqliteSettingsStore() = default;

    std::optional<std::string> Write(const Engine::SettingChanges& changes) override;

    std::optional<std::string> Lock(const std::filesystem::path& folder);
    // These three return an SQLite result code.
    int Connect(const std::filesystem::path& file);
    int ReadAll();
    int WriteOne(const std::string& key, const std::optional<Engine::SettingValue>& value);
    void Disconnect();

    int _folderLock = -1;
    sqlite3* _database = nullptr;
};

}  // namespace Platform
