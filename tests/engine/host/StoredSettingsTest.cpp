/*
 * Checks when changed settings reach the store: together at the end of a frame or on quitting, and
 * again after a failed write. WatchedStore records each write it accepts, so a test can compare
 * whole transactions.
 */
#include "engine/host/StoredSettings.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/SettingsStore.h"

namespace Engine {
namespace {

using namespace StoredSettings;
using testing::ElementsAre;

class WatchedStore : public SettingsStore {
public:
    std::vector<SettingChanges> writes;
    bool isFull = false;

private:
    // A returned text means failure; nothing is recorded then, and the changes stay pending.
    std::optional<std::string> Write(const SettingChanges& changes) override {
        if (isFull) return "the disk is full";
        writes.push_back(changes);
        return std::nullopt;
    }
};

class StoredSettingsTest : public testing::Test {
protected:
    WatchedStore store;
    // Optional so that a test can drop this world and launch another on the same store, which is
    // declared first and so outlives it.
    std::optional<World> world{Host{.services = {.settings = &store}}};
};

TEST_F(StoredSettingsTest, AFrameIsOneTransactionAndAnIdleFrameNone) {
    int commits = 0;
    // What is set here still joins the transaction that is about to be written.
    OnBeforeCommit().Add([] { SetString("goods", "card"); });
    OnCommitted().Add([&] { ++commits; });
    SetInt("coins", 5);
    EXPECT_EQ(GetInt("coins"), 5);
    world->Step();

    // Ends at the stored value, so there is nothing to write.
    SetInt("coins", 6);
    SetInt("coins", 5);
    DeleteKey("never stored");
    world->Step();
    EXPECT_THAT(store.writes, ElementsAre(SettingChanges{{"coins", 5}, {"goods", "card"}}));
    EXPECT_EQ(commits, 1);
}

TEST_F(StoredSettingsTest, QuittingCommitsAndBeingDroppedDoesNot) {
    SetInt("kept", 1);
    SetFloat("deleted", 1);
    world->Step();
    DeleteKey("deleted");
    EXPECT_FALSE(HasKey("deleted"));
    world->Quit();
    // Set after the commit of Quit and never followed by another step, so it is lost with the
    // world.
    SetInt("lost", 1);

    world.emplace(Host{.services = {.settings = &store}});
    EXPECT_EQ(store.Values(), (SettingValues{{"kept", 1}}));
    EXPECT_EQ(GetInt("lost", -1), -1);
    EXPECT_EQ(GetString("kept", "of another type"), "of another type");
}

TEST_F(StoredSettingsTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    const LogRecorder log;
    int reports = 0;
    OnCommitFailed().Add([&] { ++reports; });
    store.isFull = true;
    SetInt("coins", 5);
    // Many frames try and fail, but only the first failure is reported.
    world->Run(1);
    SetInt("gems", 2);
    world->Step();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("the disk is full")));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(GetInt("coins"), 5);

    store.isFull = false;
    // Both changes, made in different frames, go out in one write.
    world->Step();
    EXPECT_THAT(store.writes, ElementsAre(SettingChanges{{"coins", 5}, {"gems", 2}}));
}

}  // namespace
}  // namespace Engine
