/*
 * Turns each analytics call into a name with JSON arguments and passes them through Track. Track
 * reports to the call log first, then appends the same event with its time to the file, if there
 * is one. The end of a game also runs onGameFinished, after its event has been tracked.
 */
#include "publisher/local/LocalAnalytics.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/host/Clock.h"

namespace Publisher {

using namespace Engine;

namespace {

Json ToJson(const EventProperties& properties) {
    Json::Members members;
    for (const auto& [name, value] : properties) {
        // The visit builds the Json from whichever type the variant holds, so a type added to the
        // variant must be one that Json can be made from.
        members.push_back({name, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    return members;
}

}  // namespace

void LocalAnalytics::TrackCustomEvent(const std::string& name, const EventProperties& properties) {
    Track("TrackCustomEvent", {{"name", name}, {"properties", ToJson(properties)}});
}

void LocalAnalytics::TrackItemTransaction(const ItemTransaction& transaction) {
    Track("TrackItemTransaction",
          {
              {"level", transaction.level},
              {"itemName", transaction.item.itemName},
              {"itemType", std::string(EnumName(transaction.item.itemType))},
              {"transactionType", std::string(EnumName(transaction.transactionType))},
              {"unitCost", transaction.unitCost},
              {"nbUnits", transaction.nbUnits},
              {"currencyUsed", transaction.currencyUsed ? Json(*transaction.currencyUsed) : Json()},
              {"balance", transaction.balance},
              {"iapLocalCurrency", transaction.iapLocalCurrency},
              {"placement", transaction.placement},
              {"subPlacement", transaction.subPlacement},
              {"placementId", transaction.placementId},
              {"eventContextProperties", ToJson(transaction.eventContextProperties)},
          });
}

void LocalAnalytics::NotifyGameStarted(const std::string& level) {
    Track("NotifyGameStarted", {{"level", level}});
}

void LocalAnalytics::NotifyGameFinished(bool isWon, float score, const std::string& level) {
    Track("NotifyGameFinished", {{"isWon", isWon}, {"score", score}, {"level", level}});
    onGameFinished();
}

void LocalAnalytics::Track(const char* call, Json::Members arguments) {
    // Passes a copy, because the file's line is built from the same arguments below.
    _calls.Record(call, arguments);
    if (_file.empty()) return;

    arguments.insert(arguments.begin(), {{"time", Clock::UtcNow().ToText() + "Z"}, {"call", call}});
    std::ofstream stream(_file, std::ios::app);
    stream << Json(std::move(arguments)).Dump() << std::endl;
    // The flush by endl makes a failed open or write show here. The exchange sets the flag at the
    // first failure, so later ones stay silent.
    if (!stream && !std::exchange(_hasWarned, true)) {
        Log::Warning("Analytics events cannot be written to {}.", _file.string());
    }
}

}  // namespace Publisher
