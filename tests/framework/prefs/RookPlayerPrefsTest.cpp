/*
 * Checks how the described fields of a record are written to the stored settings and read back.
 * Each field has its own key, and the second test plants unfit values under those keys to see what
 * each type falls back to.
 */
#include "framework/prefs/RookPlayerPrefs.h"

#include "engine/host/StoredSettings.h"
#include "framework/FrameworkTest.h"

namespace Rookery {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Wild };
DESCRIBE_ENUM(Mood, Calm, Wild)

struct Record {
    // Does not fit in 32 bits, so a narrowing on the way would show.
    int64_t ticks = -9'000'000'000;
    bool flag = true;
    Vec2 point{1.5f, -2};
    Vec3 place{0.00001f, 2, 3};
    // The constructor takes w first, but the stored text has it last: "0.1 0.2 0.3 0.5".
    Quat turn{0.5f, 0.1f, 0.2f, 0.3f};
    Color color = Color::Rgb(0xFF8000);
    Mood mood = Mood::Wild;
    std::vector<int> counts{3, 0, 7};
    std::vector<float> shares{0.25f, 1e10f};
    // A double is not stored, although the field is listed below, so its key must be absent.
    double skipped = 1;

    // `shares` goes by the key "s" in place of its name.
    DESCRIBE(Record, void, FIELDS(ticks, flag, point, place, turn, color, mood, counts, skipped), KEYED(shares, "s"))
};

using RookPlayerPrefsTest = FrameworkTest;

TEST_F(RookPlayerPrefsTest, EveryTypeHasItsStoredFormAndReadsBack) {
    const Record written;
    RookPlayerPrefs::Serialize(written);
    const std::pair<const char*, const char*> forms[] = {
        {"ticks", "-9000000000"}, {"point", "1.5 -2"}, {"place", "1E-05 2 3"}, {"turn", "0.1 0.2 0.3 0.5"},
        {"color", "FF8000"},      {"mood", "Wild"},    {"counts", "3 0 7"},    {"s", "0.25 1E+10"}};
    for (const auto& [key, text] : forms) EXPECT_EQ(StoredSettings::GetString(key), text);
    EXPECT_EQ(StoredSettings::GetInt("flag"), 1);
    EXPECT_FALSE(StoredSettings::HasKey("skipped"));

    // Starts from other values than those written, so a field that was not read back would differ.
    Record read{0, false, {}, {}, {}, {}, Mood::Calm, {}, {}};
    RookPlayerPrefs::Deserialize(read);
    const auto fields = [](const Record& r) {
        return std::tie(r.ticks, r.flag, r.point, r.place, r.turn, r.color, r.mood, r.counts, r.shares);
    };
    EXPECT_TRUE(fields(read) == fields(written));
}

// Unreadable text for `ticks`, or too few numbers for `place` and `turn`, gives zero or no
// rotation and discards what the field held. An unknown colour or name, or a missing key as for
// `shares`, leaves the field as it was. A flag of -1 reads as false.
TEST_F(RookPlayerPrefsTest, OddValuesFallBackFieldByField) {
    const std::pair<const char*, const char*> stored[] = {{"ticks", "many"}, {"point", "1,5 -2 9"}, {"place", "3 4"},
                                                          {"turn", "1"},     {"color", "orange"},   {"mood", "Gone"},
                                                          {"counts", "3  7"}};
    for (const auto& [key, text] : stored) StoredSettings::SetString(key, text);
    StoredSettings::SetInt("flag", -1);

    Record read;
    RookPlayerPrefs::Deserialize(read);
    EXPECT_EQ(read.ticks, 0);
    EXPECT_FALSE(read.flag);
    EXPECT_EQ(read.point, Vec2(1.5f, -2));
    EXPECT_EQ(read.place, Vec3(0));
    EXPECT_EQ(read.turn, NoRotation);
    EXPECT_EQ(read.color, Record().color);
    EXPECT_EQ(read.mood, Mood::Wild);
    EXPECT_THAT(read.counts, ElementsAre(3, 0, 7));
    EXPECT_EQ(read.shares, Record().shares);
}

}  // namespace
}  // namespace Rookery
