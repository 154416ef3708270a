#pragma once

#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Callback.h"

namespace Publisher {

/// Reports the game's calls to the publisher, each as one line of JSON: {"call": NAME, and its arguments}.
class CallLog {
public:
    explicit CallLog(Engine::Callback<const std::string&> listener) : _listener(std::move(listener)) {}

    void Record(const char* call, Engine::Json::Members arguments = {}) const {
        if (!_listener) return;
        arguments.insert(arguments.begin(), {"call", call});
        _listener(Engine::Json(std::move(arguments)).Dump());
    }

private:
    Engine::Callback<const std::string&> _listener;
};

}  // namespace Publisher
