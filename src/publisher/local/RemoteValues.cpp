/*
 * Holds the remote configuration as one JSON object and copies its records into those of the game.
 * Fill finds a record by its type name, reads the fields and notes the name in _used;
 * WarnOfUnusedRecords then reports the names not noted. That warning therefore means something
 * only after the game has asked for its records.
 */
#include "publisher/local/RemoteValues.h"

#include <fstream>
#include <sstream>

#include "engine/assets/JsonFields.h"
#include "engine/core/Log.h"

namespace Publisher {

using namespace Engine;

namespace {

/// Record types end now in "AB" and now in "Ab"; nobody should have to remember which.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because tolower is undefined for most negative values.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

RemoteValues RemoteValues::FromFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();

    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    std::error_code error;
    const bool isFolder = std::filesystem::is_directory(file, error);
    // This text stands when nothing is parsed; otherwise Parse gets the string to describe the
    // problem.
    std::string problem = isFolder ? "it is a folder" : "it cannot be opened";
    const auto json = stream && !isFolder ? Json::Parse(text.str(), &problem) : std::nullopt;
    if (!json || !json->IsObject()) {
        throw std::runtime_error(fmt::format("Cannot read the remote configuration {}: {}", file.string(),
                                             json ? "it is not a JSON object" : problem));
    }
    RemoteValues values;
    values._records = *json;
    return values;
}

void RemoteValues::Set(std::string_view record, std::string_view field, Json value) {
    _records[record][field] = std::move(value);
}

void RemoteValues::Fill(std::string_view typeName, const Value& record) {
    JsonReader reader([typeName](const std::string& field, const std::string& problem) {
        Log::Warning("The remote value {}{}{} is ignored: {}", typeName, field.empty() ? "" : ".", field, problem);
    });
    for (const auto& [name, fields] : _records.AsObject()) {
        // The loop goes on after a match, so records whose names differ only in case are all read,
        // in their order in the configuration.
        if (!EqualsIgnoringCase(name, typeName)) continue;
        // Notes the configuration's spelling, not typeName, because WarnOfUnusedRecords looks for
        // the exact key.
        _used.insert(name);
        reader.Read(fields, record);
    }
}

void RemoteValues::WarnOfUnusedRecords() const {
    for (const JsonMember& record : _records.AsObject()) {
        if (!_used.contains(record.key)) Log::Warning("The game has no remote record {}.", record.key);
    }
}

std::string RemoteValues::ToText() const {
    std::string text;
    for (const auto& [name, fields] : _records.AsObject()) {
        for (const auto& [field, value] : fields.AsObject()) {
            text += fmt::format("{}{}.{} = {}", text.empty() ? "" : "\n", name, field, value.Dump());
        }
    }
    return text;
}

}  // namespace Publisher
