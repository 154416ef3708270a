/*
 * Runs the settings store on real database files in a temporary folder and checks what survives a
 * reopening, a killed process, damage and a full disk. Some tests change the file behind the
 * store's back, through SQLite or as raw bytes. A store holds its folder for as long as it lives,
 * so the tests end its scope or reset it before they open the same folder again.
 */
#include "platform/storage/SqliteSettingsStore.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/host/TemporaryFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Engine::SettingValues;
using testing::HasSubstr;

// Reads in binary, so that the comparison covers every byte, zeros included. A file that cannot be
// opened reads as empty.
std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Runs SQL on the file as another program would.
void Alter(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Lets no file of this process grow beyond a size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process could not raise it again in the destructor.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // A write beyond the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead. The initialiser runs before the constructor's body, so
    // the signal is ignored before the limit applies, and the destructor undoes both in reverse.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SqliteSettingsStoreTest : public testing::Test {
protected:
    SqliteSettingsStore::Opened Open() { return SqliteSettingsStore::Open(folder); }

    Engine::TemporaryFolder temporary;
    // Two levels are missing, so opening the store has to create the whole path.
    fs::path folder = temporary.Path() / "not" / "there yet";
    fs::path file = folder / SqliteSettingsStore::FileName;
};

TEST_F(SqliteSettingsStoreTest, KeepsValuesWithTheirTypes) {
    // The quote would end a string literal if keys were pasted into the SQL. The text below needs
    // its explicit length, or it would stop at the zero byte.
    const std::string oddKey = "'); DROP TABLE settings; --";
    const std::string oddText("a\0b", 3);
    {
        auto [store, message] = Open();
        EXPECT_EQ(message, "");
        // The three fives differ in nothing but their type, so a store that kept them all as text
        // would fail the comparison below.
        ASSERT_EQ(store->Commit({{"int", 5}, {"float", 5.f}, {"text", "5"}, {"gone", 1}}), std::nullopt);
        ASSERT_EQ(store->Commit({{"gone", std::nullopt}, {"tenth", 0.1f}, {oddKey, oddText}}), std::nullopt);
    }
    // This is 2^32 + 100, which would come back as 100 if it were cut to 32 bits.
    Alter(file, "REPLACE INTO settings VALUES ('long', 4294967396)");
    EXPECT_EQ(Open().store->Values(), (SettingValues{{"int", 5},
                                                     {"float", 5.f},
                                                     {"text", "5"},
                                                     {"tenth", 0.1f},
                                                     {oddKey, oddText},
                                                     {"long", int64_t{4294967396}}}));
}

TEST_F(SqliteSettingsStoreTest, KeepsWhatWasCommittedBeforeTheProcessWasKilled) {
    // The block runs in a child process, and SIGKILL lets no destructor or closing code run there.
    // The child kills itself only after a successful commit, so a failed one fails the test too.
    EXPECT_EXIT(
        {
            auto opened = Open();
            if (!opened.store->Commit({{"coins", 70}})) std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().store->Values(), (SettingValues{{"coins", 70}}));
}

TEST_F(SqliteSettingsStoreTest, MovesEveryDamagedFileAsideUnchanged) {
    // The long text makes the file larger than 4096 bytes, so the last kind of damage can keep an
    // intact beginning and spoil what follows.
    ASSERT_EQ(Open().store->Commit({{"deck", std::string(20'000, 'x')}}), std::nullopt);
    const std::string sound = Contents(file);
    const std::string damages[] = {"not a database", sound.substr(0, sound.size() / 2), "",
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')};

    for (const std::string& damaged : damages) {
        // The temporary stream closes at the end of this statement, so the damage is completely
        // written before the store opens.
        std::ofstream(file, std::ios::binary) << damaged;
        auto [store, message] = Open();
        ASSERT_TRUE(store) << message;
        EXPECT_THAT(message, HasSubstr("damaged"));
        EXPECT_TRUE(store->Values().empty());
        EXPECT_EQ(store->Commit({{"coins", 1}}), std::nullopt);
    }
    // Checked after all rounds, so a later move that overwrote an earlier file would show. The
    // numbers start at 1 and follow the order of the damages.
    for (size_t i = 0; i < std::size(damages); ++i) {
        EXPECT_TRUE(Contents(file.string() + ".damaged-" + std::to_string(i + 1)) == damages[i]) << i;
    }
}

// Each of these tables would lose or garble what is written to it.
TEST_F(SqliteSettingsStoreTest, MovesASettingsTableOfAnotherShapeAside) {
    const char* shapes[] = {
        "key INTEGER, value BLOB, extra",       // takes no row of two values
        "key TEXT, value",                      // keeps every old value of a key beside the new
        "key TEXT PRIMARY KEY, value INTEGER",  // turns the text "5" into a number
        "name TEXT PRIMARY KEY, value",
        "key TEXT PRIMARY KEY, value CHECK (typeof(value) <> 'real')",  // refuses every float
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        ASSERT_EQ(Open().store->Commit({{"levelIndex", 7}}), std::nullopt);
        Alter(file, fmt::format("DROP TABLE settings; CREATE TABLE settings ({})", shapes[i]).c_str());
        {
            auto [store, message] = Open();
            ASSERT_TRUE(store) << message;
            EXPECT_THAT(message, HasSubstr("damaged")) << shapes[i];
            EXPECT_TRUE(store->Values().empty()) << shapes[i];
            // An integer, a digit as text and a float are what the shapes above would refuse or
            // convert, so they show that a new table took the old one's place.
            EXPECT_EQ(store->Commit({{"levelIndex", 2}, {"name", "5"}, {"volume", 0.5f}}), std::nullopt) << shapes[i];
        }
        // An empty message on this second opening means that the replacement table passes the
        // store's own check.
        const auto [store, message] = Open();
        EXPECT_EQ(message, "") << shapes[i];
        EXPECT_EQ(store->Values(), (SettingValues{{"levelIndex", 2}, {"name", "5"}, {"volume", 0.5f}})) << shapes[i];
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-" + std::to_string(i + 1))) << shapes[i];
    }
}

// The first saves made the table with another statement, which SQLite keeps in the same words as ours.
TEST_F(SqliteSettingsStoreTest, OpensATableThatAnOlderGameMade) {
    fs::create_directories(folder);
    Alter(file,
          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "INSERT INTO settings VALUES ('levelIndex', 3), ('volume', 0.5), ('name', '5')");
    auto [store, message] = Open();
    ASSERT_TRUE(store) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->Values(), (SettingValues{{"levelIndex", 3}, {"volume", 0.5f}, {"name", "5"}}));
    EXPECT_EQ(store->Commit({{"levelIndex", 4}}), std::nullopt);
}

TEST_F(SqliteSettingsStoreTest, RefusesASecondUserAndAnUnusableFolder) {
    auto first = Open();
    const auto second = Open();
    EXPECT_FALSE(second.store);
    EXPECT_THAT(second.message, HasSubstr("already running"));
    // Releasing the first store is enough to free the folder within the same process.
    first.store.reset();
    EXPECT_TRUE(Open().store);

    // The parent is a regular file, so no folder can be made below it.
    const auto belowAFile = SqliteSettingsStore::Open(file / "save");
    EXPECT_FALSE(belowAFile.store);
    EXPECT_THAT(belowAFile.message, HasSubstr("Cannot use the save folder"));
}

TEST_F(SqliteSettingsStoreTest, AFailedWriteStoresNothingAndCanBeRepeated) {
    auto store = Open().store;
    ASSERT_EQ(store->Commit({{"coins", 100}}), std::nullopt);
    // The goods alone are twice the limit set below, so the commit cannot fit. The coins change in
    // the same commit and must not be stored without them.
    const Engine::SettingChanges purchase{{"coins", 0}, {"goods", std::string(200'000, 'x')}};
    {
        const FullDisk full(100'000);
        EXPECT_NE(store->Commit(purchase), std::nullopt);
    }
    // Checked first in the open store and then after reopening, since both the values in memory
    // and the file have to stay at 100.
    EXPECT_EQ(store->Values(), (SettingValues{{"coins", 100}}));
    store.reset();
    store = Open().store;
    EXPECT_EQ(store->Values(), (SettingValues{{"coins", 100}}));

    {
        const FullDisk full(100'000);
        EXPECT_NE(store->Commit(purchase), std::nullopt);
    }
    // Repeated on the very store whose commit has just failed, without reopening, so the failure
    // must not leave a transaction hanging.
    EXPECT_EQ(store->Commit(purchase), std::nullopt);
    store.reset();
    EXPECT_EQ(Open().store->Values().size(), 2u);
}

}  // namespace
}  // namespace Platform
