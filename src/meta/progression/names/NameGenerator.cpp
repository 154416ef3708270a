/*
 * Draws random names from word lists that are loaded on first request and then kept in a
 * per-launch cache. The lite getter reads one list and the full getter four, and both use the same
 * slot, so once the full set is there the lite getter returns it too.
 */
#include "meta/progression/names/NameGenerator.h"

#include "engine/assets/Resources.h"
#include "engine/core/PerLaunch.h"
#include "framework/json/RookJSON.h"
#include "framework/log/A.h"
#include "framework/utils/RookRandom.h"

namespace Brackwater {
namespace {

constexpr std::string_view DataPath = "Brackwater/NameData";
constexpr std::string_view ListPath = "content.names";
constexpr std::string_view Tag = "[NameGeneratorLoader]";

// `isFull` tells a generator with all four lists from a lite one, which fills the same optional.
struct Cache {
    std::optional<NameGenerator> generator;
    bool isFull = false;
};

NameGenerator::Words ReadList(std::string NameData::*list) {
    const NameData* data = Resources::Load<NameData>(DataPath);
    if (A::Assert(!data, fmt::format("{} is missing", DataPath), Tag)) return {};

    const std::string& file = data->*list;
    NameGenerator::Words words;
    try {
        const RookJSONPtr tree = RookJSON::LoadFromResourcesAsStream(file);
        if (A::Assert(!tree || !tree->QueryCheck(ListPath), fmt::format("{} holds no word list", file), Tag)) return {};
        for (const RookJSONPtr& word : tree->Query(ListPath)) words.push_back(word->Value());
    } catch (const RookJSONError& error) {
        // Words read before the error stay in the result, as the list is declared outside the try.
        A::Error(fmt::format("{}: {}", file, error.what()), Tag);
    }
    return words;
}

}  // namespace

NameGenerator::NameGenerator(Words names, Words firstNames, Words middleNames, Words places)
    : _names(std::move(names)),
      _firstNames(std::move(firstNames)),
      _middleNames(std::move(middleNames)),
      _places(std::move(places)) {}

std::string NameGenerator::Draw(const Words& words) {
    // The empty list is answered first, since its upper bound would be -1.
    return words.empty() ? std::string() : words[RookRandom::Range(0, int(words.size()) - 1)];
}

const NameGenerator& NameGeneratorLoader::GetLite() {
    Cache& cache = PerLaunch<Cache>();
    if (!cache.generator) cache.generator.emplace(ReadList(&NameData::names));
    return *cache.generator;
}

const NameGenerator& NameGeneratorLoader::GetFull() {
    Cache& cache = PerLaunch<Cache>();
    // The flag is set before the reading, so a list that failed is not tried again in this launch.
    if (!std::exchange(cache.isFull, true)) {
        // Assigning to a filled optional replaces the value in place, so a reference that GetLite
        // gave out stays valid.
        cache.generator = NameGenerator{ReadList(&NameData::names), ReadList(&NameData::firstNames),
                                        ReadList(&NameData::middleNames), ReadList(&NameData::places)};
    }
    return *cache.generator;
}

}  // namespace Brackwater
