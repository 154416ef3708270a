/*
 * Sends each message to standard error, if it is severe enough, and then to the listeners of one
 * shared event. LogRecorder is such a listener and answers questions from its stored copies.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

LogType echoLevel = LogType::Warning;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogType type, std::string text) {
    // Relies on LogType rising in severity. This comes before the listener guard, so what a
    // listener logs is still printed.
    if (type >= echoLevel) std::fprintf(stderr, "%s%s\n", Prefix(type), text.c_str());

    // What a listener logs is not passed on, or one that fails would never stop hearing of it.
    static bool isRaising = false;
    if (isRaising) return;
    isRaising = true;
    OnMessage()({type, std::move(text)});
    isRaising = false;
}

Event<const LogMessage&>& Log::OnMessage() {
    // Built on first use, so logging works even while other statics are being set up.
    static Event<const LogMessage&> event;
    return event;
}

void Log::SetEchoLevel(LogType type) {
    echoLevel = type;
}

LogRecorder::LogRecorder() {
    Log::OnMessage().Add(this, [this](const LogMessage& message) { _messages.push_back(message); });
}

std::vector<std::string> LogRecorder::Texts(LogType type) const {
    std::vector<std::string> texts;
    for (const LogMessage& message : _messages) {
        if (message.type == type) texts.push_back(message.text);
    }
    return texts;
}

bool LogRecorder::Contains(std::string_view text) const {
    return std::ranges::any_of(_messages, [&](const LogMessage& each) { return each.text.find(text) != text.npos; });
}

}  // namespace Engine
