#include "platform/storage/SqliteSettingsStore.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// Our table, in the words that SQLite keeps for it. Older saves were made with "CREATE TABLE IF NOT EXISTS", which
/// SQLite keeps as this too.
constexpr const char* SettingsTable = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// One prepared statement. A failure to prepare shows as the result of `Step`.
class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : _prepared(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)) {}
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    void Bind(int index, int64_t value) { sqlite3_bind_int64(_handle, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_handle, index, value); }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(_handle, index, text.data(), int(text.size()), SQLITE_STATIC);
    }

    int Step() { return _prepared == SQLITE_OK ? sqlite3_step(_handle) : _prepared; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, size_t(sqlite3_column_bytes(_handle, column))) : std::string();
    }

    Engine::SettingValue Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(_handle, column)};
            case SQLITE_FLOAT: return float(sqlite3_column_double(_handle, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as null
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* _handle = nullptr;
    int _prepared;
};

int Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int OpenDatabase(const fs::path& file, sqlite3** database) {
    // An absolute path is never read as a "file:" address.
    std::error_code error;
    return sqlite3_open(fs::absolute(file, error).c_str(), database);
}

/// Gives the file its name only once it is whole, so that a kill or a full disk leaves nothing that looks damaged.
int Create(const fs::path& file) {
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    fs::remove(file.string() + "-wal", error);  // of a save that has been deleted

    sqlite3* database = nullptr;
    int result = OpenDatabase(draft, &database);
    if (result == SQLITE_OK) result = Execute(database, SettingsTable);
    sqlite3_close(database);
    if (result != SQLITE_OK) return result;
    fs::rename(draft, file, error);
    return error ? SQLITE_CANTOPEN : SQLITE_OK;
}

int CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    const int result = check.Step();
    if (result != SQLITE_ROW) return result;
    return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// Whether our table is there as `Create` makes it: a text key that is the primary key, and a value of any type.
/// Another shape would refuse our rows, keep old values beside new ones, or change a value's type. Every column, type,
/// key and constraint shows in the statement that SQLite keeps for the table.
int CheckShape(sqlite3* database) {
    Statement table(database, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    const int result = table.Step();
    if (result == SQLITE_DONE) return SQLITE_ERROR;  // there is no such table
    if (result != SQLITE_ROW) return result;
    return table.Text(0) == SettingsTable ? SQLITE_OK : SQLITE_ERROR;
}

/// Whether the result blames the file's contents, and not the disk or the permissions. SQLITE_ERROR is a sound
/// database that lacks our table, or has one of another shape.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// Renames the file and its write-ahead log to a name that is not taken, and returns that name.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return aside;

    std::error_code absent;
    fs::rename(file.string() + "-wal", aside.string() + "-wal", absent);
    fs::remove(file.string() + "-shm", absent);
    return aside;
}

}  // namespace

SqliteSettingsStore::Opened SqliteSettingsStore::Open(const fs::path& folder) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore);
    if (auto failure = store->Lock(folder)) return {nullptr, *failure};

    const fs::path file = folder / FileName;
    std::string message;
    int result = store->Connect(file);
    if (MeansDamage(result)) {
        store->Disconnect();
        std::error_code error;
        const fs::path aside = MoveAside(file, error);
        if (error) {
            return {nullptr, fmt::format("The save {} is damaged and cannot be moved aside: {}", file.string(),
                                         error.message())};
        }
        message =
            fmt::format("The save was damaged, so the game starts fresh. The old file is kept as {}", aside.string());
        result = store->Connect(file);
    }
    if (result != SQLITE_OK) {
        return {nullptr, fmt::format("Cannot open the save {}: {}", file.string(), sqlite3_errstr(result))};
    }
    return {std::move(store), message};
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Disconnect();
    if (_folderLock >= 0) close(_folderLock);
}

std::optional<std::string> SqliteSettingsStore::Lock(const fs::path& folder) {
    const auto unusable = [&](const std::string& reason) {
        return fmt::format("Cannot use the save folder {}: {}", folder.string(), reason);
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return unusable(error.message());

    // The system drops this lock with the process, so a crash leaves nothing stale behind.
    _folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderLock < 0 || access(folder.c_str(), W_OK) != 0) return unusable(std::strerror(errno));
    if (flock(_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return fmt::format("The game is already running on the save in {}", folder.string());
    }
    return std::nullopt;
}

int SqliteSettingsStore::Connect(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error) && !error) {
        if (int result = Create(file)) return result;
    }
    // SQLite would take an emptied file for a new database, and delete its log.
    if (fs::file_size(file, error) == 0) return SQLITE_CORRUPT;

    if (int result = OpenDatabase(file, &_database)) return result;
    if (sqlite3_db_readonly(_database, "main") == 1) return SQLITE_READONLY;

    // Until the file is known to be sound, closing it must not fold the log into it.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (int result = CheckIntegrity(_database)) return result;
    if (int result = CheckShape(_database)) return result;
    if (int result = ReadAll()) return result;
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With a write-ahead log a commit is atomic without waiting for the disk, which a frame has no time for.
    return Execute(_database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SqliteSettingsStore::Disconnect() {
    sqlite3_close(_database);
    _database = nullptr;
    _values.clear();
}

int SqliteSettingsStore::ReadAll() {
    Statement rows(_database, "SELECT key, value FROM settings");
    int result;
    while ((result = rows.Step()) == SQLITE_ROW) _values.emplace(rows.Text(0), rows.Value(1));
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<std::string> SqliteSettingsStore::Write(const Engine::SettingChanges& changes) {
    int result = Execute(_database, "BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        if (result == SQLITE_OK) result = WriteOne(key, value);
    }
    if (result == SQLITE_OK) result = Execute(_database, "COMMIT");
    if (result == SQLITE_OK) return std::nullopt;

    Execute(_database, "ROLLBACK");
    return sqlite3_errstr(result);
}

int SqliteSettingsStore::WriteOne(const std::string& key, const std::optional<Engine::SettingValue>& value) {
    Statement statement(_database,
                        value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
    const int result = statement.Step();
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace Platform
