#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/Json.h"
#include "engine/reflect/Value.h"

namespace Publisher {

/// The remote configuration, by record type and field name: {"OffersAB": {"useOffers": true}}.
class RemoteValues {
public:
    /// Throws std::runtime_error, with a line fit to show the player, unless the file holds a JSON object.
    static RemoteValues FromFile(const std::filesystem::path& file);

    void Set(std::string_view record, std::string_view field, Engine::Json value);

    /// A field that is unknown or ill-typed gets a warning, and the record keeps its default.
    void Fill(std::string_view typeName, const Engine::Value& record);

    /// A record that has not been asked for by now is probably misspelt.
    void WarnOfUnusedRecords() const;

    /// One "Record.field = value" a line.
    std::string ToText() const;

private:
    Engine::Json _records;
    std::set<std::string> _used;
};

}  // namespace Publisher
