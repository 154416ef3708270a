/*
 * Wins a level, ends the game at a chosen moment between that win and the next lobby, launches
 * again and checks what the save holds. A table gives each moment the steps that lead to it,
 * chained from shared strings in the order in which the screens open. Each moment is run with each
 * way of ending the game. The counts stored in the frame of the win are the base: after the
 * relaunch the coins must have grown by the row's amount, and diorama coins and experience must be
 * unchanged.
 */
#include "battle/cards/Card.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "engine/assets/Resources.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "levels/LevelTest.h"
#include "levels/screens/debriefing/DebriefingController.h"

namespace Brackwater {
namespace {

// The steps from the win of a level with the towers final, a boss, a new card and a free booster to the next lobby.
constexpr auto ToCastle = "until LevelFinalCastleTowers._isMassacreStarted == true within 15";
constexpr auto ToCastleBooster = "until BoostersController.IsShown == true within 30";
constexpr auto OpenPack = R"(wait 1
                             tap BoosterPreview._btnOpen
                             wait 1
                             tap BoosterRewardView._btnContinue until BoosterOverview.IsOpen == true
                             wait 3)";  // until its cards are dealt, and granted
// The same tap leaves the overview here and in ToDebriefing; only the screen waited for differs,
// by whether it was the first pack or the second.
constexpr auto ToNewCard = "tap BoosterOverview._btnContinue\nuntil visible(NewCardView.btnOk) == true within 10";
constexpr auto ToFreeBooster = "tap NewCardView.btnOk\nuntil BoostersController.IsShown == true within 5";
constexpr auto ToDebriefing =
    "tap BoosterOverview._btnContinue\nuntil visible(DebriefingView.btnNext) == true within 10";
constexpr auto Claim = "wait 0.5\ntap DebriefingView.btnClaim";
constexpr auto Next = "wait 0.5\ntap DebriefingView.btnNext";
constexpr auto Paid = "until DebriefingController._wasRewarded == true within 1";  // and the video still up

struct Moment {
    // gtest finds this by argument type and prints a failed row by its name instead of its bytes.
    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

    const char* name;
    std::vector<const char*> steps;  // after the frame of the win
    std::string_view setup = {};
    // The first row expects both with no steps played after the win, so both must be in the save
    // before any booster screen has come up.
    int unopenedBoosters = 2;  // the castle's and the free one, less those opened
    // A claim that is paid gives 50 x 2 = 100, by the factor the test puts on the roller; the
    // other rows keep 50.
    int paidCoins = 50;        // by the debriefing, then or at the next launch
};

const Moment Moments[] = {
    {"TheLastFoeFalls", {}},
    {"TheCastleFinal", {ToCastle}},
    {"ItsBooster", {ToCastle, ToCastleBooster}},
    {"ItsBoosterOpened", {ToCastle, ToCastleBooster, OpenPack}, {}, 1},
    {"TheNewCard", {ToCastle, ToCastleBooster, OpenPack, ToNewCard}, {}, 1},
    {"TheFreeBooster", {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster}, {}, 1},
    {"TheDebriefing", {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing}, {}, 0},
    {"ItsNext", {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Next}, {}, 0},
    {"ATicketClaim",
     {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Claim},
     "set tickets 1",
     0,
     100},
    {"AVideoClaim",
     {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Claim},
     "video asks",
     0},
    {"AVideoPaidAndNotClosed",
     {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Claim, Paid},
     "video lingers",
     0,
     100},
    {"TheCoinsFlying",
     {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Next, "wait 0.5"},
     {},
     0},
    {"TheNextLevelLoading",
     {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Next,
      "until visible(TransitionView) == true within 10"},
     {},
     0},
    {"TheNextLobby",
     {ToCastle, ToCastleBooster, OpenPack, ToNewCard, ToFreeBooster, OpenPack, ToDebriefing, Next,
      "until LobbyController.IsShown == true within 15"},
     {},
     0},
};

class KeptWinTest : public LevelTest, public testing::WithParamInterface<std::tuple<Moment, End>> {
protected:
    static Card& NewCard() { return *Catalogue().FindCard("plus10"); }

    /// A stored count; none is 0.
    int Stored(std::string_view key) {
        // A query that gives no value becomes "absent" and is answered with 0, since std::stoi
        // would throw on a text that is no number.
        const std::string value = driver.Query(fmt::format("stored.{}", key)).value_or("absent");
        return value == "absent" ? 0 : std::stoi(value);
    }
};

// Whenever the game ends after the last foe falls, the next launch goes on with the next level, and the win has paid
// all that it pays, once.
TEST_P(KeptWinTest, TheNextLaunchGoesOnPastTheWonLevelWithAllItPaidOnce) {
    const auto& [moment, end] = GetParam();
    Play(moment.setup);
    // The thresholds are set to the level being played, 2, so that this one win meets them all.
    Play(R"(set displayLevelIndex 2
            set coins 0
            set dioramaCoins 0
            remote CollectionUnlockLevel.LevelIndex 2
            remote BattlePassAB.IsEnabled true
            remote BoostersAB.useBoostersForUpgrades true
            remote BoostersAB.minLevelToGetBooster 2
            remote BoostersAB.giveFreeBoosterEveryLevels 2)");
    OpenLobby(OneStageScene);
    // The loop also touches the new card, so it has to run before the next line, which alone makes
    // that card due at level 2.
    for (Card* other : Catalogue().AllCards()) other->unlockAtLevel = 1;
    NewCard().unlockAtLevel = 2;
    Play("tap LobbyView.btnStart\nwait 1");
    const Ref<Unit> boss = UnitsFactory::Instance()->CreateUnit(*Resources::Load<Unit>("Units/Enemy/Ogre"), {});
    driver.Wait(1);
    // The boss and the other foes fall with no driver step between, so its experience must already
    // be in the figures read below.
    boss->Kill(false);
    KillAll(Owner::Enemy);
    Play("until LevelCompletion.IsLevelCompleted == true within 1");

    // What the win has stored in its frame.
    const int coins = Stored("coins");
    const int dioramaCoins = Stored("dioramaCoins");
    const int experience = Stored("battlePassExp");
    EXPECT_EQ(Stored("displayLevelIndex"), 3);
    EXPECT_GT(dioramaCoins, 0);
    EXPECT_EQ(experience, 4);  // a boss, in the shipped passes

    for (const char* step : moment.steps) {
        // With a single factor the claim pays double wherever the roller stands. The step is
        // compared as a string_view because two const char* would be compared by address.
        if (std::string_view(step) == Claim) The<DebriefingController>().View().roller->factors = {{360, 2}};
        Play(step);
    }
    EndGame(end);
    // Read before the relaunch, so this is what the ended game left in the save, not something the
    // new launch made good.
    EXPECT_EQ(Stored("unopenedBoosters"), moment.unopenedBoosters);

    driver.Launch();
    AwaitLobby();
    Play(fmt::format(R"(expect LobbyController.CurrentLevel == 3
                        expect stored.levelIndex == {}
                        expect BoostersController.IsShown == {})",
                     OneStageScene + 1, moment.unopenedBoosters > 0));
    // Where the game ended before the debriefing paid, the coins come with this launch; the reward
    // still owed must then be 0, or a further launch would pay it again.
    EXPECT_EQ(Stored("coins"), coins + moment.paidCoins);
    EXPECT_EQ(Stored("unpaidLevelReward"), 0);
    EXPECT_EQ(Stored("dioramaCoins"), dioramaCoins);
    EXPECT_EQ(Stored("battlePassExp"), experience);
    // Three is a single grant of the card; a second one at the relaunch would make six.
    EXPECT_EQ(Inventory::GetItems(*NewCard().entityData), 3);
}

// gtest wants each name to be unique and made of letters, digits and underscores, so a new row in
// the table needs a name of its own in that form.
std::string NameOf(const testing::TestParamInfo<KeptWinTest::ParamType>& row) {
    const auto& [moment, end] = row.param;
    return fmt::format("{}_{}", moment.name, NameOf(end));
}

INSTANTIATE_TEST_SUITE_P(, KeptWinTest, testing::Combine(testing::ValuesIn(Moments), testing::ValuesIn(Ends)), NameOf);

}  // namespace
}  // namespace Brackwater
