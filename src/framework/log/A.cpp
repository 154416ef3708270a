#include "framework/log/A.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PerLaunch.h"

namespace Rookery::A {
namespace {

constexpr Text Star = "<b><color=#f4c560><size=14>★ </size></color></b>";
constexpr Text VerboseColor = "#666666";
constexpr Text SenderColor = "#6b854a";
constexpr Text ImportantSenderColor = "#785814";

enum class Importance { None, Important, High };

struct Style {
    LogType kind = LogType::Info;
    Importance importance = Importance::None;
    bool isEditor = false;
    bool isVerbose = false;
    bool isForced = false;
};

bool Passes(const Style& style) {
    if (!Settings().enabled) return false;
    switch (style.isEditor ? Settings().editorVerbosity : Settings().verbosity) {
        case Verbosity::Verbose: return true;
        case Verbosity::Normal: return !style.isVerbose;
        case Verbosity::ErrorsAndWarnings: return style.isForced || style.kind != LogType::Info;
        case Verbosity::Errors: return style.isForced || style.kind == LogType::Error;
        case Verbosity::None: break;
    }
    return style.isForced;
}

std::string Colored(Text text, Text color) {
    return fmt::format("<color={}{}>{}</color>", color.starts_with('#') ? "" : "#", color, text);
}

std::string CompileMessage(const Style& style, Text message, Text sender, Text color) {
    std::string line = style.isEditor ? "[Editor] " : "";
    if (!sender.empty()) {
        line += Colored(sender, style.importance == Importance::None ? SenderColor : ImportantSenderColor) + " ► ";
    }
    line += message;
    if (style.isVerbose) color = VerboseColor;
    if (!color.empty()) line = Colored(line, color);
    if (style.importance == Importance::Important) return fmt::format("{}<b>{}</b>", Star, line);
    if (style.importance == Importance::High) return fmt::format("{}<size=14><b>{}</b></size>", Star, line);
    return line;
}

void StripTags(std::string& line) {
    for (size_t open = line.find('<'); open != std::string::npos; open = line.find('<', open)) {
        const size_t close = line.find('>', open);
        if (close == std::string::npos) return;
        line.erase(open, close - open + 1);
    }
}

void Emit(LogType kind, std::string line, const Object* context) {
    if (Settings().stripHtmlTags) StripTags(line);
    if (context) line += fmt::format(" ({})", context->Path());
    Engine::Log::Write(kind, std::move(line));
}

void Write(const Style& style, Text message, Text sender, const Object* context, Text color = {}) {
    if (Passes(style)) Emit(style.kind, CompileMessage(style, message, sender, color), context);
}

}  // namespace

Options& Settings() {
    return PerLaunch<Options>();
}

bool Assert(bool hasFailed, Text message, Text sender, const Object* context) {
    if (hasFailed && Settings().enabled) {
        Emit(LogType::Error, sender.empty() ? std::string(message) : fmt::format("<b>{}</b> ► {}", sender, message),
             context);
    }
    return hasFailed;
}

void Log(Text message, Text sender, const Object* context, Text hexColor) {
    Write({}, message, sender, context, hexColor);
}

void LogForce(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.isForced = true}, message, sender, context, hexColor);
}

void Verbose(Text message, Text sender, const Object* context) {
    Write({.isVerbose = true}, message, sender, context);
}

void Warning(Text message, Text sender, const Object* context) {
    Write({.kind = LogType::Warning}, message, sender, context);
}

void Error(Text message, Text sender, const Object* context) {
    Write({.kind = LogType::Error}, message, sender, context);
}

void Important::Log(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.importance = Importance::Important}, message, sender, context, hexColor);
}

void Important::LogForce(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.importance = Importance::Important, .isForced = true}, message, sender, context, hexColor);
}

void Important::High(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.importance = Importance::High}, message, sender, context, hexColor);
}

void Important::HighForce(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.importance = Importance::High, .isForced = true}, message, sender, context, hexColor);
}

void Editor::Log(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.isEditor = true}, message, sender, context, hexColor);
}

void Editor::LogForce(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.isEditor = true, .isForced = true}, message, sender, context, hexColor);
}

void Editor::Verbose(Text message, Text sender, const Object* context, Text hexColor) {
    Write({.isEditor = true, .isVerbose = true}, message, sender, context, hexColor);
}

void Editor::Warning(Text message, Text sender, const Object* context) {
    Write({.kind = LogType::Warning, .isEditor = true}, message, sender, context);
}

void Editor::Error(Text message, Text sender, const Object* context) {
    Write({.kind = LogType::Error, .isEditor = true}, message, sender, context);
}

}  // namespace Rookery::A
