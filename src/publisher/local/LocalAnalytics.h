#pragma once

#include <filesystem>

#include "publisher/Analytics.h"
#include "publisher/local/CallLog.h"

namespace Publisher {

/// Appends the analytics events to a file, one JSON object a line. Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    /// With an empty path no file is written.
    LocalAnalytics(const CallLog& calls, std::filesystem::path file) : _calls(calls), _file(std::move(file)) {}

    Engine::Action onGameFinished;

    void TrackCustomEvent(const std::string& name, const EventProperties& properties) override;
    void TrackItemTransaction(const ItemTransaction& transaction) override;
    void NotifyGameStarted(const std::string& level) override;
    void NotifyGameFinished(bool isWon, float score, const std::string& level) override;

private:
    void Track(const char* call, Engine::Json::Members arguments);

    const CallLog& _calls;
    std::filesystem::path _file;
    bool _hasWarned = false;
};

}  // namespace Publisher
