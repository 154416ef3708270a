#pragma once

#include "playtest/script/Commands.h"

namespace Playtest {

/// The commands of a playtest script, as docs/playtest.md describes them. Both kinds of error name their line.
class Script {
public:
    /// Throws a `ScriptError` at the first line that cannot be read.
    explicit Script(std::string_view text);

    /// The command-line options that the first line gives, as in "# options: --fixture crowd".
    const std::vector<std::string>& Options() const { return _options; }

    /// Throws a `Failure` at the first line that fails, or during which the game logs an error.
    void Run(Stage& stage) const;

private:
    struct Line {
        int number;
        std::string text;
        Command command;
    };

    void Read(int number, std::string_view text);

    std::vector<std::string> _options;
    std::vector<Line> _lines;
};

}  // namespace Playtest
