/*
 * Answers requests for named settings from a local table, where a debug key takes precedence over
 * the default value of an item. The static getters reach the table through the per-launch state,
 * which `OnCreate` fills, and find items by name; the kind of an item tells plain values from A/B
 * decisions. Debug keys live beside the table, not in it, so they can be set before it exists.
 */
#include "game/remote/RemoteConfig.h"

#include "engine/core/PerLaunch.h"
#include "framework/log/A.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[RemoteConfig]";

struct State {
    Ref<RemoteConfig> current;
    std::map<std::string, std::string> debugKeys;
};

// The result points into the map, so a later `SetDebugKey` for the same name changes the text
// behind it.
const std::string* FindDebugKey(RemoteConfig::Id id) {
    const auto& keys = PerLaunch<State>().debugKeys;
    const auto found = keys.find(id.text);
    return found != keys.end() ? &found->second : nullptr;
}

const DecisionItem* FindDecision(const ConfigItem& item, const std::string& key) {
    const auto found = std::ranges::find(item.decisions, key, &DecisionItem::key);
    return found != item.decisions.end() ? &*found : nullptr;
}

}  // namespace

void DecisionA::Execute() {
    A::Log("Test decision A.");
}

void DecisionB::Execute() {
    A::Log("Test decision B.");
}

void RemoteConfig::OnCreate() {
    PerLaunch<State>().current = this;
    A::Verbose("Initialized.", Tag);
}

bool RemoteConfig::IsInitialized() {
    return PerLaunch<State>().current != nullptr;
}

RemoteConfig* RemoteConfig::Current() {
    A::Assert(!IsInitialized(), "Not initialized yet!", Tag);
    return PerLaunch<State>().current;
}

void RemoteConfig::OnConfigUpdate(Action callback) {
    // There is one slot: a later callback replaces the earlier one, and without a table the
    // callback is dropped.
    if (RemoteConfig* current = Current()) current->_updateCallback = std::move(callback);
}

void RemoteConfig::RemoteConfigUpdatedHandler() {
    A::Verbose("Got configuration from GA.", Tag);
    EventConfigUpdate();
    _updateCallback.CallOnce();
}

const ConfigItem& RemoteConfig::GetConfigItem(Id id) {
    // Static, because callers receive a reference. Its kind is the default `ABTest`, so after an
    // unknown name `GetConfig` warns about the kind as well.
    static const ConfigItem Empty;
    if (!IsInitialized()) return Empty;
    const auto found = std::ranges::find(Current()->configs, id.text, &ConfigItem::name);
    if (found != Current()->configs.end()) return *found;
    A::Error(fmt::format("Can't find `{0}` test! ({1})", id.text, -1), Tag);
    return Empty;
}

std::string RemoteConfig::GetConfig(Id id) {
    const ConfigItem& item = GetConfigItem(id);
    // A wrong kind only warns here and the value is still returned, whereas `GetDecision` gives
    // null.
    if (item.kind != ConfigKind::Config) {
        A::Warning(
            fmt::format("Requesting `{0}` as config value but it's a `{1}` value.", id.text, EnumName(item.kind)), Tag);
    }
    const std::string* debugKey = FindDebugKey(id);
    return debugKey ? *debugKey : item.defaultValue;
}

int RemoteConfig::GetConfigAsInt(Id id) {
    return TryParseInt(GetConfig(id)).value_or(-1);
}

void RemoteConfig::GetConfig(Id id, char separator, std::span<std::string> values) {
    const std::string text = GetConfig(id);
    const std::vector<std::string> parts = Split(text, separator);
    // All or nothing: with room for two values, `5|7|9` split at `|` changes neither and logs a
    // warning.
    if (parts.size() == values.size()) {
        std::ranges::copy(parts, values.begin());
    } else {
        A::Warning(fmt::format("Length of config values is not equals to server version! (value={})", text), Tag);
    }
}

void RemoteConfig::GetConfigAsInt(Id id, char separator, std::span<int> values) {
    std::vector<std::string> parts(values.size());
    GetConfig(id, separator, parts);
    // A part that is no integer leaves the caller's value in place: `4|x` read over 1 and 2 gives
    // 4 and 2.
    for (size_t i = 0; i < values.size(); ++i) values[i] = TryParseInt(parts[i]).value_or(values[i]);
}

Decision* RemoteConfig::GetDecision(Id id) {
    // The empty item would pass the kind check below, so the case without a table has to end here.
    if (!IsInitialized()) return nullptr;
    const ConfigItem& item = GetConfigItem(id);
    if (item.kind != ConfigKind::ABTest) {
        A::Warning(
            fmt::format("Requesting `{0}` as ABTest value but it's a `{1}` value.", id.text, EnumName(item.kind)), Tag);
        return nullptr;
    }

    const std::string* debugKey = FindDebugKey(id);
    const std::string& key = debugKey ? *debugKey : item.defaultValue;
    A::Verbose(fmt::format("Select decision `{}`{}.", key, debugKey ? " by debug key" : ""), Tag);
    if (const DecisionItem* chosen = FindDecision(item, key)) return chosen->decision;

    A::Warning(fmt::format("Can't find `{}` decision! Try to select default decision.", key), Tag);
    // If the debug key is `C`, which no decision has, and the default is `A`, this finds `A`.
    // Without a debug key it repeats the search that just failed, and the result is null.
    const DecisionItem* fallback = FindDecision(item, item.defaultValue);
    if (!fallback) return nullptr;
    A::Verbose(fmt::format("Selected default `{}` decision.", fallback->key), Tag);
    return fallback->decision;
}

std::string RemoteConfig::GetKey(Id id) {
    const std::string* debugKey = FindDebugKey(id);
    return debugKey ? *debugKey : GetConfigItem(id).defaultValue;
}

std::vector<std::string> RemoteConfig::GetKeys(Id id) {
    std::vector<std::string> keys;
    for (const DecisionItem& decision : GetConfigItem(id).decisions) keys.push_back(decision.key);
    return keys;
}

void RemoteConfig::SetDebugKey(Id id, std::string value) {
    A::Verbose(fmt::format("Set debug key `{0}` for `{1}` test.", value, id.text), Tag);
    PerLaunch<State>().debugKeys[id.text] = std::move(value);
}

}  // namespace Brackwater
