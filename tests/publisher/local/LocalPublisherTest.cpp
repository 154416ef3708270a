/*
 * Checks the local publisher's start, its remote values, its analytics file and its panels. Launch
 * builds a publisher from the given options, and may be called again to act as the next run of the
 * game. Remote values are read from a file beforehand and laid over a record's defaults when the
 * game asks for that record.
 */
#include <fstream>

#include "engine/core/Time.h"
#include "engine/host/TemporaryFolder.h"
#include "publisher/local/PublisherTest.h"

namespace Publisher {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// A remote record whose defaults differ from the values sent, so a field shows which of the two it
// got.
struct Prices {
    bool isEnabled = false;
    int count = 3;
    float factor = 1;
    std::string list = "1|2";

    DESCRIBE(Prices, void, FIELDS(isEnabled, count, factor, list))
};

TEST_F(PublisherTest, StartsOnceAndOnlyAfterTheFirstFrame) {
    Launch();
    std::vector<int64_t> frames;
    Sdk().EventInitialized.Add([&] { frames.push_back(Time::Frame()); });
    world->Run(1);
    // One entry means the event fired once in the whole second, and its value that this was in
    // frame 2.
    EXPECT_THAT(frames, ElementsAre(2));
}

TEST_F(PublisherTest, ABadRemoteValueWarnsAndKeepsItsDefault) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "remote.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(file) << R"({"Prices": {"count": "many", "typo": 1, "factor": 2, "isEnabled": true}, "Prizes": {}})";
    Launch({.remote = RemoteValues::FromFile(file)});

    // The text for count is refused and leaves 3, while the good values beside it still apply;
    // list was not sent.
    EXPECT_THAT(Sdk().GetRemoteRecord<Prices>(), testing::FieldsAre(true, 3, 2.0f, "1|2"));
    Sdk().NotifyGameInteractable();
    EXPECT_THAT(log.Texts(LogType::Warning),
                ElementsAre(HasSubstr("Prices.count"), HasSubstr("typo"), HasSubstr("Prizes")));

    for (const char* junk : {"", "{", "[1]"}) {
        std::ofstream(file) << junk;
        EXPECT_THROW(RemoteValues::FromFile(file), std::runtime_error) << junk;
    }
    EXPECT_THROW(RemoteValues::FromFile(folder.Path() / "absent.json"), std::runtime_error);
    EXPECT_THAT([&] { RemoteValues::FromFile(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("it is a folder")));
}

TEST_F(PublisherTest, AppendsAnalyticsEventsAcrossLaunches) {
    const TemporaryFolder folder;
    Launch({.saveFolder = folder.Path()});
    Sdk().GetAnalytics().TrackCustomEvent("RV", {{"placement", "a \"b\"\n"}, {"level", 7}});
    Launch({.saveFolder = folder.Path()});
    Sdk().GetAnalytics().TrackItemTransaction({.item = {"card", ItemType::Consumable}, .unitCost = 250});

    std::vector<Json> events;
    std::ifstream file(folder.Path() / "analytics.jsonl");
    // Each event must fill exactly one line. A raw line break in the placement text would split
    // its event and make Parse fail.
    for (std::string line; std::getline(file, line);) events.push_back(Json::Parse(line).value());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["properties"]["placement"].AsText(), "a \"b\"\n");
    EXPECT_EQ(events[0]["properties"]["level"].AsInteger(), 7);
    EXPECT_EQ(events[1]["itemType"].AsText(), "Consumable");
    // An unset field is written as null.
    EXPECT_TRUE(events[1]["currencyUsed"].IsNull());
}

TEST_F(PublisherTest, PanelsTakeTurnsAndGiveTheGameItsTimeBack) {
    Launch();
    Time::SetScale(3);
    publisher->ShowNotice("publisher_notice_damagedSave");
    Sdk().ShowPrivacySettings();
    Sdk().ShowCohortDebugMenu();
    world->Run(0.1f);
    for (int panel = 0; panel < 3; ++panel) {
        EXPECT_EQ(Scenes::FindComponents<StandInPanel>().size(), 1u);
        EXPECT_EQ(Time::Scale(), 0);
        Tap(&StandInPanel::btnConfirm);
    }
    EXPECT_FALSE(Panel());
    // The second and third panels open right after another that had stopped time, yet the game
    // gets back its own 3 and not their 0.
    EXPECT_EQ(Time::Scale(), 3);
}

}  // namespace
}  // namespace Publisher
