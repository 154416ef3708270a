#include <sqlite3.h>

#include "engine/host/TemporaryFolder.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

/// A number in the save that no play leads to, put there by another program, and what the game reads it as.
struct Damage {
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.key << " " << damage.stored; }

    const char* name;
    const char* key;
    const char* stored;  // as SQL writes it
    const char* read;    // a query of the game once its lobby is up
    int64_t readAs;
    bool warns = true;
    int debriefingReward = 50;  // the remote value, which the most that a win can owe follows
};

constexpr int64_t LargestInt = std::numeric_limits<int>::max();

// The shipped roller multiplies by 5 at the most. A reward owed is paid into the coins, which start at 0.
const Damage Table[] = {
    {"CoinsBeyondAnInt", "coins", "4294967396", "stored.coins", LargestInt},
    {"CoinsWhoseLowHalfIsTheLargestInt", "coins", "6442450943", "stored.coins", LargestInt},
    {"CoinsBelowAnInt", "coins", "-4294967196", "stored.coins", 0},
    {"ALevelBeyondAnInt", "displayLevelIndex", "4294967298", "stored.displayLevelIndex", 1'000'000},
    {"ACountOutsideTheRecordBeyondAnInt", "gameSession", "4294967297", "stored.gameSession", LargestInt},
    {"TheLargestIntOwed", "unpaidLevelReward", "2147483647", "stored.coins", 250},
    {"AnIntOwedBeyondAnInt", "unpaidLevelReward", "4294967346", "stored.coins", 250},
    {"OneCoinMoreOwedThanAWinPays", "unpaidLevelReward", "251", "stored.coins", 250},
    {"ANegativeRewardOwed", "unpaidLevelReward", "-5", "stored.unpaidLevelReward", 0},
    {"TheMostThatAWinPays", "unpaidLevelReward", "250", "stored.coins", 250, false},
    {"TheLargestIntOwedForALargerReward", "unpaidLevelReward", "2147483647", "stored.coins", 500, true, 100},
    {"TheMostThatALargerRewardPays", "unpaidLevelReward", "500", "stored.coins", 500, false, 100},
};

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    /// The save as another program leaves it.
    void Write(const std::string& sql) {
        Platform::SqliteSettingsStore::Open(folder.Path());
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Path() / Platform::SqliteSettingsStore::FileName).c_str(), &database),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    Engine::TemporaryFolder folder;
    Engine::LogRecorder log;
};

// Whatever the damage, the launch reads a number within its range, says so, and stores what it read.
TEST_P(DamagedSaveTest, IsReadWithinItsRangeWithAWarning) {
    const Damage& damage = GetParam();
    Write(fmt::format("REPLACE INTO settings VALUES ('coins', 0); REPLACE INTO settings VALUES ('{}', {})", damage.key,
                      damage.stored));
    auto [store, message] = Platform::SqliteSettingsStore::Open(folder.Path());
    ASSERT_TRUE(store) << message;
    driver.host.services.settings = store.get();
    driver.remote.Set("DebriefingCoinsReward", "RewardValue", damage.debriefingReward);

    driver.Launch();
    Play("until LobbyController.IsShown == true\nwait 0.1");
    EXPECT_EQ(driver.Query(damage.read), std::to_string(damage.readAs));
    const auto naming = testing::Contains(testing::HasSubstr(damage.stored));
    if (damage.warns) {
        EXPECT_THAT(log.Texts(Engine::LogType::Warning), naming);
    } else {
        EXPECT_THAT(log.Texts(Engine::LogType::Warning), testing::Not(naming));
    }
    driver.Quit();
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(Table), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace Brackwater
