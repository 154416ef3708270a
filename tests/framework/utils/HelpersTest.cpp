/*
 * Checks the framework's helpers for random numbers, lists, angles, enumerations, texts, property
 * paths and components. Many cases feed them input that misses, such as a bad index, an unknown
 * name or an empty text, and expect a default value or a fallback instead of an exception. The
 * last two tests share one described component, whose members are read by path and copied from one
 * object to another.
 */
#include "framework/FrameworkTest.h"
#include "framework/extensions/EvalAsProperty.h"
#include "framework/extensions/ListExtension.h"
#include "framework/extensions/ObjectExtension.h"
#include "framework/extensions/StringExtension.h"
#include "framework/utils/RookEnum.h"
#include "framework/utils/RookMath.h"

namespace Rookery {
namespace {

using testing::ElementsAre;
using HelpersTest = FrameworkTest;

// High is declared and described first but has the larger value, so the expected order "Low",
// "High" shows that names are listed by value.
enum class Rank { High = 5, Low = 1 };
DESCRIBE_ENUM(Rank, High, Low)

struct Gauge : Component {
    int level = 1;
    Ref<Gauge> next;
    static int Limit() { return 9; }

    DESCRIBE(Gauge, Component, FIELDS(level, next), PROPERTIES(Limit, IsEnabled))
};

TEST_F(HelpersTest, TheIntegerRangeGivesItsEndsHalfAsOften) {
    std::array<int, 3> counts{};
    // With both ends included, 8000 draws should split 2000, 4000, 2000; an even split would give
    // about 2667 each. A draw outside 10 to 12 makes at() throw.
    for (int i = 0; i < 8000; ++i) ++counts.at(RookRandom::Range(10, 12) - 10);
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_NEAR(counts[1], 4000, 150);
    EXPECT_THAT(RookRandom::GetGuidDefault(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(HelpersTest, ListsKeepTheirElementsAndForgiveBadIndices) {
    std::vector list{1, 2, 3, 4, 5, 6};
    // Index 6 is one past the end: the call returns 0 and removes nothing, so the next line still
    // finds 1 at the front.
    EXPECT_EQ(ListExtension::Pop(list, 6), 0);
    EXPECT_EQ(ListExtension::PopFirst(list), 1);
    ListExtension::Swap(list, 0, -1);
    ListExtension::Shuffle(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(2, 3, 4, 5, 6));
    EXPECT_FALSE(std::ranges::is_sorted(list));
    list.clear();
    EXPECT_EQ(ListExtension::GetRandom(list) + ListExtension::PopRandom(list) + ListExtension::PopLast(list), 0);
}

TEST_F(HelpersTest, AnglesTakeTheShortWay) {
    // The short way from 170 to -170 is 20 degrees up through 180, so half of it gives 180. At
    // 0.75 the sum is 185, which wraps to -175, while exactly 180 and -180 both stay as they are.
    EXPECT_EQ(RookAngle::LerpDeg(170, -170, 0.5f), 180);
    EXPECT_EQ(RookAngle::LerpDeg(-170, 170, 0.5f), -180);
    EXPECT_EQ(RookAngle::LerpDeg(170, -170, 0.75f), -175);
    EXPECT_EQ(RookAngle::LerpDeg(10, 30, 0.5f), 20);
}

TEST_F(HelpersTest, EnumerationsGoByNameOrNumber) {
    EXPECT_THAT(RookEnum::GetStringValues<Rank>(), ElementsAre("Low", "High"));
    EXPECT_EQ(RookEnum::Parse("5", Rank::Low), Rank::High);
    // Names must match in case, so "high" gives the fallback.
    EXPECT_EQ(RookEnum::Parse("high", Rank::Low), Rank::Low);
    EXPECT_EQ(RookEnum::ToString(Rank{3}), "3");
}

TEST_F(HelpersTest, Texts) {
    using namespace StringExtension;
    // Parent takes either kind of slash. A path that ends in one keeps it: "a/b/c/" becomes
    // "a/b/", and "abc/" has nothing above it and comes back whole. FileOrDirectoryName drops only
    // the last ending, and Nicify starts a new word at each capital but keeps digits together.
    const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
        {Nicify, "myFieldName_2", "My Field Name 2"},
        {Nicify, "HTTPServer12", "H T T P Server 12"},
        {Parent, "a/b/c", "a/b"},
        {Parent, "a/b/c/", "a/b/"},
        {Parent, "abc/", "abc/"},
        {Parent, "a\\b", "a"},
        {FileOrDirectoryName, "dir/file.txt", "file"},
        {FileOrDirectoryName, "dir.d/sub/", "sub"},
        {FileOrDirectoryName, "file.tar.gz", "file.tar"},
    };
    for (const auto& [convert, text, expected] : cases) EXPECT_EQ(convert(text), expected);

    EXPECT_EQ(HexToColor("#F00"), Color::Rgb(0xFF0000));
    // A short form doubles each digit, so the fourth, 8, becomes an alpha of 0x88. In the seven
    // digits below, the odd last one is ignored.
    EXPECT_EQ(HexToColor("F008"), Color::Rgb(0xFF0000, 0x88 / 255.0f));
    EXPECT_EQ(HexToColor("12ab34f"), Color::Rgb(0x12AB34));
    EXPECT_FALSE(HexToColor("FG0"));
    // The fallback 7 is for an empty text; this one gives 0.
    EXPECT_EQ(ToFloat("-1.5", 7), 0);
    EXPECT_EQ(ToFloat("", 7), 7);
    EXPECT_EQ(ParseFloat(" 1,5- "), -1.5f);
}

TEST_F(HelpersTest, ReadsMembersByPath) {
    using StringExtension::EvalAsProperty;
    auto& gauge = Object::Create("gauge").AddComponent<Gauge>();
    const Value object = Value::OfObject(&gauge);
    // Here next is still null, which ends the path with the default 0. Once it points back to the
    // gauge itself, the same path reaches level 1.
    EXPECT_EQ(EvalAsProperty<int>("next.level", object), 0);
    gauge.next = &gauge;
    EXPECT_EQ(EvalAsProperty<int>("next.level", object), 1);
    EXPECT_EQ(EvalAsProperty<Gauge*>("next", object), &gauge);
    // The type asked for must be the member's own: an int is not converted to float.
    EXPECT_EQ(EvalAsProperty<float>("level", object), 0);
    // Without an object the path starts with a type name. That is enough for the static Limit, but
    // IsEnabled needs an instance and gives false.
    EXPECT_EQ(EvalAsProperty<int>("Gauge.Limit"), 9);
    EXPECT_FALSE(EvalAsProperty<bool>("Gauge.IsEnabled"));
    EvalAsProperty<int>("Nothing.Limit", {}, true);
    ExpectError("EvalAsProperty error (Type Nothing could not be found");
}

TEST_F(HelpersTest, CopiesAndFindsComponents) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    auto& source = parent.AddComponent<Gauge>();
    source.level = 4;
    source.SetEnabled(false);

    const Gauge& copy = ComponentExtension::CopyTo(source, child);
    EXPECT_EQ(copy.level, 4);
    EXPECT_FALSE(copy.IsActiveAndEnabled());
    // A second copy reuses the Gauge already on the child instead of adding another.
    EXPECT_EQ(&ComponentExtension::CopyTo(source, child), &copy);
    EXPECT_THAT(GameObjectExtension::GetOnlyComponentsInChildren<Gauge>(parent), ElementsAre(&copy));

    child.SetActive(false);
    // The inactive child is passed over, so the search climbs to the parent. Its Gauge is found
    // although it is disabled: what counts here is whether the object is active.
    EXPECT_EQ(GameObjectExtension::GetComponentInParentExtended<Gauge>(child), &source);
    EXPECT_EQ(GameObjectExtension::GetComponentInParentExtended<Gauge>(child, Include::Inactive), &copy);
}

}  // namespace
}  // namespace Rookery
