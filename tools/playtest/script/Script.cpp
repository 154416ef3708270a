/*
 * Reads a whole script into commands, then runs them in order and stops at the first problem. Line
 * numbers are kept with the commands, so errors in reading and in running can both name their
 * line.
 */
#include "playtest/script/Script.h"

#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"

namespace Playtest {

Script::Script(std::string_view text) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        try {
            Read(number, line);
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

void Script::Read(int number, std::string_view text) {
    constexpr std::string_view OptionsMark = "# options:";
    // Further down, the same mark is an ordinary comment.
    if (number == 1 && text.starts_with(OptionsMark)) {
        for (Words words(text.substr(OptionsMark.size())); !words.IsEmpty();) {
            _options.push_back(words.TakeText("an option"));
        }
    } else if (Words words(text); !words.IsEmpty()) {
        _lines.push_back({number, std::string(text), ReadCommand(words)});
    }
}

void Script::Run(Stage& stage) const {
    for (const Line& line : _lines) {
        std::vector<std::string> problems;
        try {
            line.command(stage);
        } catch (const std::runtime_error& error) {
            problems.emplace_back(error.what());
        }
        // Collected even when the command threw, so that one report holds both.
        for (const std::string& error : stage.driver.TakeUnexpectedErrors()) {
            problems.push_back("the game logged an error: " + error);
        }
        if (!problems.empty()) throw Failure("line {}: {}\n  {}", line.number, line.text, fmt::join(problems, "\n  "));
    }
}

}  // namespace Playtest
