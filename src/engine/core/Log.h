#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace Engine {

enum class LogType { Info, Warning, Error };

struct LogMessage {
    LogType type;
    std::string text;
};

/// The engine's plain log. It belongs to the process, not to a launch.
namespace Log {

void Write(LogType type, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

Event<const LogMessage&>& OnMessage();

/// Messages of this type and worse are also printed to standard error. Warnings, unless set.
void SetEchoLevel(LogType type);

}  // namespace Log

/// Keeps what is logged during its life.
class LogRecorder : public Referable {
public:
    LogRecorder();

    const std::vector<LogMessage>& Messages() const { return _messages; }
    std::vector<std::string> Texts(LogType type) const;
    std::vector<std::string> Errors() const { return Texts(LogType::Error); }
    bool Contains(std::string_view text) const;
    void Clear() { _messages.clear(); }

private:
    std::vector<LogMessage> _messages;
};

}  // namespace Engine
