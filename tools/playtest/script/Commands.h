#pragma once

#include <functional>

#include "playtest/script/Words.h"

namespace Playtest {

class Driver;

/// What a script's commands act on.
struct Stage {
    Driver& driver;
    std::function<void(const std::string& text)> print;
    std::function<void(const std::string& file)> screenshot;
};

/// A line that has been read. Running it throws a `Failure` when it does not succeed.
using Command = std::function<void(Stage&)>;

/// Reads a line that is not empty. Throws a `ScriptError` when it is no command.
Command ReadCommand(Words& words);

}  // namespace Playtest
