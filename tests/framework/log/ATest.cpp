/*
 * Checks the exact text that the logger produces for its levels, tags and colours, and which lines
 * each verbosity lets through. The settings are shared by all calls to A, so each test sets them
 * before it logs.
 */
#include "framework/log/A.h"

#include "framework/FrameworkTest.h"

namespace Rookery {
namespace {

class LoggerTest : public FrameworkTest {
protected:
    // Joins the lines since the last call and empties the log, so that each check stands alone and
    // the errors logged on purpose do not fail the test.
    std::string Take() {
        std::string lines;
        for (const LogMessage& message : log.Messages()) lines += message.text;
        log.Clear();
        return lines;
    }
};

TEST_F(LoggerTest, DressesLines) {
    const std::string star = "<b><color=#f4c560><size=14>★ </size></color></b>";
    A::Settings().verbosity = Verbosity::Verbose;

    A::Log("x", "[T]");
    EXPECT_EQ(Take(), "<color=#6b854a>[T]</color> ► x");
    A::Log("x", {}, nullptr, "ff0000");
    A::Log("y", {}, nullptr, "#ff0000");
    EXPECT_EQ(Take(), "<color=#ff0000>x</color><color=#ff0000>y</color>");
    A::Verbose("x", "[T]");
    EXPECT_EQ(Take(), "<color=#666666><color=#6b854a>[T]</color> ► x</color>");
    A::Important::Log("x", "[T]");
    EXPECT_EQ(Take(), star + "<b><color=#785814>[T]</color> ► x</b>");
    A::Important::High("x");
    EXPECT_EQ(Take(), star + "<size=14><b>x</b></size>");
    // Nothing comes of this even at the Verbose setting.
    A::Editor::Verbose("hidden");
    A::Editor::Log("x");
    EXPECT_EQ(Take(), "[Editor] x");
    // Logs when the condition is true, the reverse of the usual assert.
    A::Assert(false, "hidden");
    A::Assert(true, "x", "[T]");
    EXPECT_EQ(Take(), "<b>[T]</b> ► x");

    A::Settings().stripHtmlTags = true;
    // Stripping takes out the tags but leaves a lone "<" in the message.
    A::Log("1 < 2", "[T]");
    EXPECT_EQ(Take(), "[T] ► 1 < 2");
}

TEST_F(LoggerTest, FiltersByVerbosity) {
    using enum Verbosity;
    // The letters stand in the order of the calls below. F passes at every setting, even None.
    const std::pair<Verbosity, std::string> cases[] = {
        {None, "F"}, {Verbose, "VLFWE"}, {Normal, "LFWE"}, {ErrorsAndWarnings, "FWE"}, {Errors, "FE"}};
    for (const auto& [verbosity, expected] : cases) {
        A::Settings() = {.verbosity = verbosity, .stripHtmlTags = true};
        A::Verbose("V");
        A::Log("L");
        A::LogForce("F");
        A::Warning("W");
        A::Error("E");
        EXPECT_EQ(Take(), expected);
    }
}

}  // namespace
}  // namespace Rookery
