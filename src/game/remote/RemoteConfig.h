#pragma once

#include "engine/core/Component.h"
#include "framework/utils/RookEnum.h"

namespace Brackwater {

/// One side of a local A/B test.
class Decision : public Component {
public:
    virtual void Execute() {}

    DESCRIBE(Decision, Component)
};

class DecisionA : public Decision {
public:
    void Execute() override;

    DESCRIBE(DecisionA, Decision)
};

class DecisionB : public Decision {
public:
    void Execute() override;

    DESCRIBE(DecisionB, Decision)
};

enum class ConfigKind { ABTest, Config };
DESCRIBE_ENUM(ConfigKind, ABTest, Config)

struct DecisionItem {
    std::string key;
    Ref<Decision> decision;

    DESCRIBE(DecisionItem, void, FIELDS(key, decision))
};

struct ConfigItem {
    ConfigKind kind = ConfigKind::ABTest;
    std::string name;
    std::string defaultValue;
    std::string comment;
    std::vector<DecisionItem> decisions;

    DESCRIBE(ConfigItem, void, FIELDS(kind, name, defaultValue, comment, decisions))
};

/// A local table of named settings and A/B decisions, with overrides for debugging. The publisher's records are in
/// `RemoteConfigsLoader`.
class RemoteConfig : public Component {
public:
    using Id = const RookEnum::Name&;

    std::vector<ConfigItem> configs;
    Event<> EventConfigUpdate;

    static bool IsInitialized();
    static RemoteConfig* Current();
    static void OnConfigUpdate(Action callback);
    void RemoteConfigUpdatedHandler();

    /// An empty item for an unknown name, and before the table exists.
    static const ConfigItem& GetConfigItem(Id id);

    static std::string GetConfig(Id id);

    /// -1 for a text that is no integer.
    static int GetConfigAsInt(Id id);

    /// These fill `values` only from a text of exactly as many parts.
    static void GetConfig(Id id, char separator, std::span<std::string> values);
    static void GetConfigAsInt(Id id, char separator, std::span<int> values);

    static Decision* GetDecision(Id id);

    /// The debug key, or else the item's default value.
    static std::string GetKey(Id id);
    static std::vector<std::string> GetKeys(Id id);
    static void SetDebugKey(Id id, std::string value);

    void OnCreate() override;

    DESCRIBE(RemoteConfig, Component, FIELDS(configs))

private:
    Action _updateCallback;
};

}  // namespace Brackwater
