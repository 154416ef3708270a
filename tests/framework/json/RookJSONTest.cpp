/*
 * Checks the JSON tree in its text, binary and Base64 forms: what is read comes back, and broken
 * input ends in a RookJSONError. BytesOf and FromBytes run the binary form through string streams,
 * so the tests can compare and damage single bytes. The last tests cover children that appear on
 * use, and files.
 */
#include "framework/json/RookJSON.h"

#include <gmock/gmock.h>
#include <unistd.h>
#include <sstream>

namespace Rookery {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string BytesOf(const RookJSONItem& item) {
    std::ostringstream stream;
    item.SaveToStream(stream);
    return stream.str();
}

RookJSONPtr FromBytes(const std::string& bytes) {
    std::istringstream stream(bytes);
    return RookJSONItem::LoadFromStream(stream);
}

// Only integers are printed bare; 1.5, true and 1e-5 keep their spelling as quoted text and are
// converted when asked for. The comma inside "x, y" does not split the value. QueryCheck tells
// whether a path exists, and the empty list has no item 0.
TEST(RookJSON, ParserKeepsBareLiteralsWholeAndAddsOnlyWhatItRead) {
    const RookJSONPtr root = RookJSON::Parse(R"({"a": [1.5, -2, true, "", 1e-5], "b": {"c": []}, "d": "x, y"})");
    EXPECT_EQ(root->ToString(), R"({ "a": [ "1.5", -2, "true", "", "1e-5" ], "b": { "c": [  ] }, "d": "x, y" })");
    EXPECT_EQ(root->Query("a.0").AsFloat(), 1.5f);
    EXPECT_TRUE(root->Query("a.2").AsBool());
    EXPECT_EQ(root->Query("a.4").AsDouble(), 1e-5);
    EXPECT_TRUE(root->QueryCheck("b.c"));
    EXPECT_FALSE(root->QueryCheck("b.c.0"));
}

TEST(RookJSON, EscapesSurviveTheTextForm) {
    // The last two escapes are a surrogate pair and must join into one character.
    const RookJSONPtr root = RookJSON::Parse(R"(["a\"\\\n\t\u00e9\u20ac\ud83d\ude00"])");
    EXPECT_EQ((*root)[0].Value(), "a\"\\\n\té€😀");
    EXPECT_EQ((*RookJSON::Parse(root->ToString()))[0].Value(), (*root)[0].Value());
}

// In the surrogate case, a first half is followed by plain letters instead of its second half. The
// 100,000 brackets must meet a depth limit, not exhaust the stack.
TEST(RookJSON, RefusesBrokenText) {
    const std::pair<std::string, std::string> cases[] = {
        {"[1]]", "To many closing brackets."},
        {R"(["a])", "Quotation marks seems to be missed up."},
        {"[1, 2", "Unexpected end"},
        {R"(["\)", "Unexpected end"},
        {R"(["\u12G4"])", "Bad escape"},
        {R"(["\ud83dab"])", "Bad escape"},
        {std::string(100'000, '['), "Nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { RookJSON::Parse(text); }, ThrowsMessage<RookJSONError>(HasSubstr(message)));
    }
}

TEST(RookJSON, BinaryFormIsExact) {
    // The `s` suffix keeps the zero bytes; without it the string would end at the first one.
    const std::string bytes = "\2\2\0\0\0\1a\4\5\0\0\0\1b\3\1x"s;
    EXPECT_EQ(BytesOf(*RookJSON::Parse(R"({"a": 5, "b": "x"})")), bytes);
    EXPECT_EQ(FromBytes(bytes)->ToString(), R"({ "a": 5, "b": "x" })");
    EXPECT_EQ(RookJSONData("ab").SaveToBase64(), "AwJhYg==");
}

// A leaf is stored as a number only if that gives the same text back. "007" would return as 7, so
// it shares the tag of the plain texts, and "1.23456789012" has more digits than a float holds, so
// its tag differs from that of "1.5".
TEST(RookJSON, ALeafTakesTheFirstTagThatGivesItsTextBack) {
    const std::pair<std::string, int> cases[] = {{"-7", 4},   {"1.5", 7}, {"1E-05", 7}, {"1.23456789012", 5},
                                                 {"True", 6}, {"007", 3}, {"", 3},      {std::string(300, 'x'), 3}};
    for (const auto& [text, tag] : cases) {
        const RookJSONData leaf(text);
        EXPECT_EQ(BytesOf(leaf)[0], tag) << text;
        EXPECT_EQ(RookJSONItem::LoadFromBase64(leaf.SaveToBase64())->Value(), text);
    }
}

TEST(RookJSON, RefusesBrokenBytes) {
    std::string nested;
    // Each round opens a list of one item, so the bytes nest 100,000 deep without ever closing.
    for (int i = 0; i < 100'000; ++i) nested += "\1\1\0\0\0"s;
    // A count or length far beyond the data is reported as an unexpected end.
    const std::pair<std::string, std::string> cases[] = {
        {"\x09", "RookJSON Deserialize: Unknown tag 9"},
        {"\4\1\0"s, "Unexpected end"},
        {"\1\xFF\xFF\xFF\xFF", "Negative count"},
        {"\1\xFF\xFF\xFF\x7F", "Unexpected end"},
        {"\3\xFF\xFF\xFF\xFF\x07", "Unexpected end"},
        {"\3\xFF\xFF\xFF\xFF\xFF\xFF", "Bad text length"},
        {nested, "Nested too deeply"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { FromBytes(bytes); }, ThrowsMessage<RookJSONError>(HasSubstr(message)));
    }
}

// Comparing a missing child with null leaves the tree alone, but reading it as a number adds it
// with the value 0. Setting a value at the end of a missing path creates the object and the list
// on the way.
TEST(RookJSON, AMissingChildJoinsTheTreeOnceItIsUsed) {
    RookJSONObject root;
    EXPECT_TRUE(root["missing"] == nullptr);
    EXPECT_FALSE(root.HasChildren());

    EXPECT_EQ(root["missing"].AsInt(), 0);
    root["deep"]["list"][0].SetAsVector2({1.5f, -2});
    EXPECT_EQ(root.ToString(), R"({ "missing": 0, "deep": { "list": [ "1.5 -2" ] } })");

    EXPECT_EQ(root.Remove("missing")->Key(), "missing");
    EXPECT_EQ(root.NumChildren(), 1);
}

TEST(RookJSON, FilesRoundTripInBothForms) {
    // The process id keeps runs at the same time apart. The folder is not created here, so the
    // first save has to do it.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brackwater-json-{}", getpid());
    const RookJSONPtr root = RookJSON::Parse(R"({"names": ["Ada", "Bo"]})");
    root->SaveToFileAsText(folder / "tree.json");
    root->SaveToFileAsStream(folder / "tree.bytes");

    EXPECT_EQ(RookJSON::LoadFromFileAsText(folder / "tree.json")->ToString(), root->ToString());
    EXPECT_EQ(RookJSON::LoadFromFileAsStream(folder / "tree.bytes")->ToString(), root->ToString());
    // A file that does not exist gives null, not an exception.
    EXPECT_EQ(RookJSON::LoadFromFileAsText(folder / "none.json"), nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Rookery
