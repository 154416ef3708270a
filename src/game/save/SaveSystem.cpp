/*
 * Holds the save record and the level progress in memory, and carries both to and from the stored
 * settings. The progress travels as JSON text inside the record: it is parsed when the system
 * joins the engine, and turned back into text on each save.
 */
#include "game/save/SaveSystem.h"

#include "engine/assets/JsonFields.h"
#include "framework/log/A.h"
#include "game/save/SaveBoxLoader.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[SaveSystem]";

GameProgress ParseProgress(std::string_view text) {
    const auto warn = [](const std::string& field, const std::string& problem) {
        A::Warning(
            fmt::format("Can't read the stored game progress{}{}: {}", field.empty() ? "" : " at ", field, problem),
            Tag);
    };
    GameProgress progress;
    std::string problem;
    if (const std::optional<Json> json = Json::Parse(text, &problem)) {
        JsonReader(warn).Read(*json, Value::Of(progress));
    } else {
        // Nothing was read, so the caller gets the default progress.
        warn({}, problem);
    }
    return progress;
}

}  // namespace

SaveBox& SaveSystem::SaveBox() {
    // This also loads the record anew after RemovedFromEngine has dropped it.
    if (!_saveBox) Load();
    return *_saveBox;
}

void SaveSystem::Load() {
    _saveBox = SaveBoxLoader::Load();
}

void SaveSystem::Save() {
    if (!_saveBox) return A::Error("You are trying to save null data.", Tag);
    // The parsed progress lives apart from the record, so its text has to be renewed before the
    // record is written.
    _saveBox->gameProgressJson = ToJson(Value::Of(_gameProgress)).Dump();
    SaveBoxLoader::Write(*_saveBox);
}

void SaveSystem::AddedToEngine() {
    if (!SaveBox().gameProgressJson.empty()) _gameProgress = ParseProgress(SaveBox().gameProgressJson);
}

SaveBox& Saved() {
    return The<SaveSystem>().SaveBox();
}

}  // namespace Brackwater
