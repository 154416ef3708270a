/*
 * Reads the files of one folder into a single dictionary on first use and answers lookups from it.
 * Faulty files and entries are logged and skipped, so the rest still load.
 */
#include "engine/text/Localization.h"

#include <map>
#include <set>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view Folder = "Texts/en";

struct Dictionary {
    Dictionary() {
        for (const std::string& path : Resources::List(Folder)) Read(path + ".json");
    }

    void Read(const std::string& file) {
        std::string problem = "expected an object of terms and texts";
        // An unreadable file is parsed as empty text, so it is reported by the same path as
        // malformed JSON.
        const auto json = Json::Parse(Resources::ReadFile(file).value_or(""), &problem);
        if (!json || !json->IsObject()) return Log::Error("{}: {}", file, problem);

        for (const auto& [term, text] : json->AsObject()) {
            if (!text.IsText()) {
                Log::Error("{}: {}: expected a text", file, term);
            } else if (!texts.emplace(term, text.AsText()).second) {
                // `emplace` doesn't overwrite, so the first file listed keeps the term.
                Log::Error("{}: {}: another file has this term already", file, term);
            }
        }
    }

    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> missing;
};

}  // namespace

const std::string& Translate(std::string_view term) {
    auto& dictionary = PerLaunch<Dictionary>();
    if (const auto found = dictionary.texts.find(term); found != dictionary.texts.end()) return found->second;

    // The set remembers what was reported and also owns the returned text. Its nodes don't move,
    // so earlier references stay valid as it grows.
    const auto [missing, isNew] = dictionary.missing.emplace(term);
    if (isNew) Log::Error("No text for the term '{}'", term);
    return *missing;
}

bool HasTerm(std::string_view term) {
    return PerLaunch<Dictionary>().texts.contains(term);
}

}  // namespace Engine::Localization
