#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/reflect/Enum.h"
#include "framework/Namespaces.h"

namespace Engine {
class Object;
}

namespace Rookery {

enum class Verbosity { None, Verbose, Normal, ErrorsAndWarnings, Errors };
DESCRIBE_ENUM(Verbosity, None, Verbose, Normal, ErrorsAndWarnings, Errors)

/// The game's logger. It filters lines by verbosity, dresses them in rich text and hands them to the engine's log.
///
/// A sender is a tag such as "[LevelManager]"; a context adds the path of its object to the line; a colour is
/// hexadecimal, with or without "#". The `Force` forms pass at every verbosity.
namespace A {

using Text = std::string_view;

struct Options {
    Verbosity verbosity = Verbosity::Normal;
    Verbosity editorVerbosity = Verbosity::Normal;
    bool enabled = true;
    bool stripHtmlTags = false;
};

Options& Settings();

void Log(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void LogForce(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void Verbose(Text message, Text sender = {}, const Object* context = nullptr);
void Warning(Text message, Text sender = {}, const Object* context = nullptr);
void Error(Text message, Text sender = {}, const Object* context = nullptr);

/// Logs an error when `hasFailed` is TRUE: pass the failure, not the expectation. Gives `hasFailed` back.
bool Assert(bool hasFailed, Text message, Text sender = {}, const Object* context = nullptr);

/// Starred, bold lines.
namespace Important {
void Log(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void LogForce(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void High(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void HighForce(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
}  // namespace Important

/// Lines for whoever makes the assets. They follow `editorVerbosity`.
namespace Editor {
void Log(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void LogForce(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void Verbose(Text message, Text sender = {}, const Object* context = nullptr, Text hexColor = {});
void Warning(Text message, Text sender = {}, const Object* context = nullptr);
void Error(Text message, Text sender = {}, const Object* context = nullptr);
}  // namespace Editor

}  // namespace A
}  // namespace Rookery
