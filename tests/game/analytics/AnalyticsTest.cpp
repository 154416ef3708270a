/*
 * Checks what the analytics helpers report to the publisher and how events are held back for an
 * adapter that starts slowly. Each reported transaction is turned into one line of text, In for
 * what was gained and Out for what was paid. The helpers only report: the saved coins and tickets
 * stay at 40 and 6, whatever a call says was spent.
 */
#include "framework/log/A.h"
#include "game/ServicesTest.h"
#include "game/analytics/REF.h"
#include "game/analytics/StatsWrapper.h"

namespace Brackwater {
namespace {

using testing::ElementsAre;

// Stands in for an adapter whose start takes as long as the test likes: it becomes ready when
// isReady is set. All calls go into one string, so their order can be compared.
struct SlowAdapter : IAdapter, ITracker {
    bool isReady = false;
    std::string events;

    AdapterId Id() const override { return AdapterId::Product; }
    bool IsReady() const override { return isReady; }
    int64_t SessionId() const override { return 0; }
    std::string DeviceId() const override { return {}; }
    void Initialize() override { events += "init "; }
    void Track(const std::string& id, const TrackProperties& properties) override {
        // Only the value of the first property is kept, so a level start with level 7 reads
        // "LevelStart7".
        events += id + (properties.empty() ? "" : properties[0].second) + " ";
    }
};

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() {
        Launch();
        Saved().coins = 40;
        Saved().tickets = 6;
    }

    /// Those since the last call: direction, item, units x unit cost, currency, balance, sub-placement, name.
    std::vector<std::string> Transactions() {
        std::vector<std::string> lines;
        std::vector<Json> calls = Calls("TrackItemTransaction");
        // Calls returns the whole list each time. The index lives in the fixture, so lines already
        // handed out are skipped.
        for (; _seen < calls.size(); ++_seen) {
            Json& t = calls[_seen];
            lines.push_back(fmt::format("{} {} {}x{} [{}] ={} [{}] [{}]", t["transactionType"].AsText(),
                                        t["itemName"].AsText(), t["nbUnits"].AsNumber(), t["unitCost"].AsNumber(),
                                        t["currencyUsed"].AsText(), t["balance"].AsNumber(), t["subPlacement"].AsText(),
                                        t["eventContextProperties"]["name"].AsText()));
        }
        return lines;
    }

private:
    size_t _seen = 0;
};

TEST_F(AnalyticsTest, AMergeReportsWhatWasPaid) {
    const EntityData& card = MakeEntity("m", EntityKind::MergedCard);
    Inventory::AddItems(card, 4);

    // 250 coins for 3 cards are reported as a whole unit cost of 83, while the Out line carries
    // the full 250. The balance is the number of cards held for In and of coins left for Out.
    REF::Helper::SendGetMergedCards(card, 3, 250);
    EXPECT_THAT(Transactions(),
                ElementsAre("In merged_card 3x83 [main_coins] =4 [] [m]", "Out main_coins 250x0 [] =40 [] [m]"));
    REF::Helper::SendGetMergedCards(card, 3, CostPaidByTicket);
    EXPECT_THAT(Transactions(), ElementsAre("In merged_card 3x1 [tickets] =4 [] [m]", "Out tickets 1x0 [] =6 [] [m]"));
    // A video costs nothing, so there is no Out line, and the video is named as the sub-placement
    // instead.
    REF::Helper::SendLeftMergeCardBuyed(card, CostPaidByVideo);
    EXPECT_THAT(Transactions(), ElementsAre("In left_merge_card 1x0 [] =1 [rewarded_video] [m]"));
}

TEST_F(AnalyticsTest, UpgradesAndRewards) {
    // The tutorial outranks the video: "tutor" stands as the currency and the sub-placement stays
    // empty. The balance of an upgrade is the new level, 2.
    REF::Helper::SendCardUpgraded(MakeEntity("c"), CostPaidByVideo, 2, /*fromTutor=*/true);
    EXPECT_THAT(Transactions(), ElementsAre("In card_upgrade 1x0 [tutor] =2 [] [c]"));
    REF::Helper::SendUpgradePower(550, 3);
    EXPECT_THAT(Transactions(),
                ElementsAre("In power_upgrade 1x550 [main_coins] =3 [] []", "Out main_coins 550x0 [] =40 [] [power]"));
    // The two amounts become separate lines, and only the second is marked as earned by a video.
    REF::Helper::SendGetCoinsInDebriefing(7, 50, 100);
    EXPECT_THAT(Transactions(),
                ElementsAre("In main_coins 50x0 [] =1 [] []", "In main_coins 100x0 [] =1 [rewarded_video] []"));
}

TEST_F(AnalyticsTest, EventsWaitInOrderForTheAdapters) {
    A::Settings().verbosity = Verbosity::Verbose;
    StatsWrapper::Register<SlowAdapter>();
    // The cast relies on SlowAdapter returning Product as its id, under which it is looked up.
    auto& adapter = static_cast<SlowAdapter&>(*StatsWrapper::GetAdapter(AdapterId::Product));
    Object::Create("stats").AddComponent<StatsWrapper>().EventReady.Add([&] { adapter.events += "ready"; });
    StatsWrapper::Track(TrackId::GameStarted);
    StatsWrapper::Track(TrackId::LevelStart, "level", 7);
    driver.Step(3);
    // Three steps initialize the adapter once and deliver neither event.
    EXPECT_EQ(adapter.events, "init ");

    adapter.isReady = true;
    driver.Step();
    // Held events go out in the order they were tracked, and before EventReady fires.
    EXPECT_EQ(adapter.events, "init GameStarted LevelStart7 ready");
    EXPECT_TRUE(log.Contains("Sent Product <b>GameStarted</b>."));
    StatsWrapper::TrackAll(TrackId::LevelFailed, {{"level", "7"}});
    // One call in the whole run: the two events tracked earlier made no custom event at the
    // publisher.
    EXPECT_EQ(Calls("TrackCustomEvent").size(), 1u);
}

}  // namespace
}  // namespace Brackwater
