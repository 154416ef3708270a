#pragma once

#include <fmt/format.h>

#include "engine/assets/Asset.h"
#include "framework/core/Singleton.h"
#include "framework/utils/RookEnum.h"
#include "game/analytics/Adapters.h"

namespace Brackwater {

enum class TrackId {
    GameStarted,
    LevelStart,
    LevelCompleted,
    LevelFailed,
    ShowCardsUpgrades,
    CardUpgraded,
    TryUseCardForRV
};
DESCRIBE_ENUM(TrackId, GameStarted, LevelStart, LevelCompleted, LevelFailed, ShowCardsUpgrades, CardUpgraded,
              TryUseCardForRV)

class StatsSettings : public Asset {
public:
    std::string apiKey;
    bool debugMode = false;

    DESCRIBE(StatsSettings, Asset, FIELDS(apiKey, debugMode))
};

/// The game's facade for named analytics events. They go to the registered adapters, and wait in order until all of
/// those are ready. Grants and spends go through `REF` instead.
class StatsWrapper : public Singleton<StatsWrapper> {
public:
    using Id = const RookEnum::Name&;

    static constexpr std::string_view Version = "2.0";

    Event<> EventReady;

    /// Adapters are registered before the start-up scene loads.
    template <std::derived_from<IAdapter> T>
    static void Register() {
        Register(std::make_unique<T>());
    }
    static void Register(std::unique_ptr<IAdapter> adapter);
    static IAdapter* GetAdapter(AdapterId id);

    static bool IsReady();
    static const StatsSettings& Settings();
    /// Loads the settings ahead of their first use.
    static void Setup() { Settings(); }

    static void Track(Id id, const TrackProperties& properties = {});
    static void Track(Id id, std::string name, const auto& value) {
        Track(id, TrackProperties{{std::move(name), fmt::to_string(value)}});
    }

    /// Also sends the event to the publisher, unless it has to wait.
    static void TrackAll(Id id, const TrackProperties& properties);

    static void Spent(const std::string& itemName, int cost, const std::string& currency);
    static void SetUserProperty(const std::string& key, const std::string& value);

    DESCRIBE(StatsWrapper, Component, PROPERTIES(IsReady))

private:
    void OnBecameInstance() override;
    Routine AwaitAdapters();
};

}  // namespace Brackwater
