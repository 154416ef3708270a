/*
 * Keeps the unopened boosters in StoredSettings as one text of dealt boosters and a separate
 * number. Nothing is cached: each call reads the text back into DealtBooster values, and a change
 * edits that vector and writes both keys again through Store. The number may exceed the length of
 * the list, and the difference is the boosters that are owed but not dealt yet. All deals those
 * and so closes the gap, while Add and Remove carry it along.
 */
#include "meta/collection/boosters/UnopenedBoosters.h"

#include "engine/assets/Resources.h"
#include "engine/host/StoredSettings.h"
#include "framework/log/A.h"
#include "framework/utils/TextForms.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "meta/collection/boosters/Boosters.h"

namespace Brackwater::UnopenedBoosters {
namespace {

// Stored as "Boosters/Beasts=1:4,0:2|Boosters/Armory=": each booster's path, then the index of each dealt reward in
// the booster's list and its quantity.
constexpr auto CountKey = "unopenedBoosters";
constexpr auto DealtKey = "unopenedBoosterRewards";
constexpr char BoosterSeparator = '|';
constexpr char NameEnd = '=';
constexpr char RewardSeparator = ',';
constexpr char QuantitySeparator = ':';
constexpr int MostUnopened = 999;  // far above any purchase; a larger stored number is damage
constexpr auto Tag = "[Boosters]";

// A number outside 1 to 999 reads as 0 rather than as the nearest limit, so 5000 gives 0 and the
// length of the list decides instead.
int StoredCount() {
    const int stored = StoredSettings::GetInt(CountKey);
    return stored > 0 && stored <= MostUnopened ? stored : 0;
}

std::string ToText(const DealtBooster& dealt) {
    const BoosterRewards& list = dealt.booster->Rewards();
    std::string text = dealt.booster->Path() + NameEnd;
    for (const DealtReward& reward : dealt.rewards) {
        if (&reward != dealt.rewards.data()) text += RewardSeparator;
        // Rewards are matched by pointer and saved by position, so a change to the order of the
        // booster's list changes what text stored earlier means. A reward that is not found gets
        // the list's size as its index, which ParseReward refuses.
        const auto index = std::ranges::find(list, reward.reward.Get(), &Ref<BaseBoosterReward>::Get) - list.begin();
        text += fmt::format("{}{}{}", index, QuantitySeparator, reward.quantity);
    }
    return text;
}

std::optional<DealtReward> ParseReward(const BoosterRewards& list, std::string_view text) {
    const std::vector<std::string> parts = Split(text, QuantitySeparator);
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> index = TryParseInt(parts[0]);
    const std::optional<int> quantity = TryParseInt(parts[1]);
    if (!index || *index < 0 || *index >= int(list.size()) || !quantity || *quantity < 0) return std::nullopt;
    BaseBoosterReward* reward = list[size_t(*index)];
    // An empty place in the list has a limit of 0, so there "2:0" is accepted and "2:1" is not.
    if (*quantity > (reward ? reward->MostQuantity() : 0)) return std::nullopt;
    return DealtReward{reward, *quantity};
}

std::optional<DealtBooster> Parse(std::string_view text) {
    const size_t nameEnd = text.find(NameEnd);
    BaseBooster* booster = nameEnd != text.npos ? Resources::Load<BaseBooster>(text.substr(0, nameEnd)) : nullptr;
    if (!booster) return std::nullopt;
    DealtBooster dealt{.booster = booster};
    const std::string_view rewards = text.substr(nameEnd + 1);
    // A booster that dealt nothing has no text after the equals sign. It must give no entries
    // here, because a single empty one would fail in ParseReward and discard the whole booster.
    for (const std::string& entry : rewards.empty() ? std::vector<std::string>{} : Split(rewards, RewardSeparator)) {
        std::optional<DealtReward> reward = ParseReward(booster->Rewards(), entry);
        if (!reward) return std::nullopt;
        dealt.rewards.push_back(*reward);
    }
    return dealt;
}

std::vector<DealtBooster> StoredDealt() {
    std::vector<DealtBooster> all;
    const std::string stored = StoredSettings::GetString(DealtKey);
    if (stored.empty()) return all;
    int malformed = 0;
    for (const std::string& entry : Split(stored, BoosterSeparator)) {
        std::optional<DealtBooster> dealt = Parse(entry);
        // An entry after the 999th is dropped and counted as malformed even when it parses.
        if (dealt && all.size() < MostUnopened) {
            all.push_back(std::move(*dealt));
        } else {
            ++malformed;
        }
    }
    if (malformed > 0) {
        A::Warning(fmt::format("Skipped {} malformed entries of {}.", malformed, DealtKey), Tag);
    }
    return all;
}

void Store(const std::vector<DealtBooster>& all, int count) {
    std::string text;
    for (const DealtBooster& dealt : all) {
        if (&dealt != all.data()) text += BoosterSeparator;
        text += ToText(dealt);
    }
    StoredSettings::SetString(DealtKey, std::move(text));
    // The list must hold at most 999 boosters, or the bounds of the clamp would cross. With 3
    // boosters in the list, a count of 5 is kept and leaves 2 owed, while a count of 1 is raised
    // to 3.
    StoredSettings::SetInt(CountKey, std::clamp(count, int(all.size()), MostUnopened));
}

}  // namespace

int Count() {
    return std::max(StoredCount(), int(StoredDealt().size()));
}

std::vector<DealtBooster> All() {
    std::vector<DealtBooster> all = StoredDealt();
    // A number of 5 and a list of 3 leave 2 to deal. An entry that was skipped as malformed opens
    // the same gap, so a random booster takes its place.
    const int undealt = StoredCount() - int(all.size());
    if (undealt <= 0) return all;
    A::Log(fmt::format("{} unopened boosters that were stored without their cards are dealt now.", undealt), Tag);
    for (BaseBooster* booster : Catalogue().GetRandomBoosters(undealt)) {
        if (booster) all.push_back(booster->Deal());
    }
    // The new length becomes the number, so boosters that the catalogue could not give are not
    // owed any longer.
    Store(all, int(all.size()));
    return all;
}

std::vector<DealtBooster> Add(const std::vector<Ref<BaseBooster>>& boosters) {
    std::vector<DealtBooster> added;
    for (BaseBooster* booster : boosters) {
        if (booster) added.push_back(booster->Deal());
    }
    if (added.empty()) return added;
    std::vector<DealtBooster> all = StoredDealt();
    // Owed boosters stay owed: with a number of 5, a list of 3 and 2 added, the count is 7 and the
    // list has 5.
    const int count = std::max(StoredCount(), int(all.size())) + int(added.size());
    all.insert(all.end(), added.begin(), added.end());
    if (all.size() > MostUnopened) all.resize(MostUnopened);
    Store(all, count);
    return added;
}

void Remove(const DealtBooster& booster) {
    std::vector<DealtBooster> all = StoredDealt();
    const int count = std::max(StoredCount(), int(all.size()));
    // Only the first equal booster goes, so identical ones stay. The count drops by one even
    // without a match, but Store never lets it fall below the length of the list.
    if (const auto found = std::ranges::find(all, booster); found != all.end()) all.erase(found);
    Store(all, count - 1);
}

}  // namespace Brackwater::UnopenedBoosters
