#pragma once

#include <optional>
#include <vector>

#include "engine/host/DateTime.h"
#include "meta/progression/missions/Mission.h"
#include "publisher/SceneSingleton.h"

namespace Brackwater {

/// The three daily missions and their stored progress. They change only at a launch: all of them once the reset hour
/// has passed, and otherwise those that have been collected.
class MissionManager : public Publisher::SceneSingleton<MissionManager> {
public:
    /// Counts one event towards every current mission of that type. There are none while missions are off.
    static void IncrementMissionObjective(MissionType type);

    /// For start-up, once the remote records are there.
    void Initialize();

    /// Those kept from an earlier launch, then the new ones. A collected mission stays until the next launch.
    const std::vector<Mission>& CurrentMissions() const { return _currentMissionData; }

    /// Some mission has reached its target and waits to be collected.
    bool CheckHasCompletedMissions() const;

    /// Frees the slot of a current mission, and gives its reward for the caller to pay.
    int CompleteMission(const Mission& mission);

    /// Negative once the moment has passed.
    TimeSpan GetTimeUntilNextRefresh() const;
    DateTime GetNextRefreshDate() const;

    /// One of the kinds that are not among the current missions. Null when all are.
    Ref<MissionData> GetRandomMission() const;

    /// These read and write the moment of the next refresh.
    void Load();
    void Save() const;

    DESCRIBE(MissionManager, Component, FIELDS(_dayResetHour, _missionsData), PROPERTIES(_currentMissionData))

private:
    void SetupMission();
    void RefreshIfDue();
    void LoadSlot(int slot, int id);
    void FillSlot(int slot);

    int _dayResetHour = 0;
    std::vector<Ref<MissionData>> _missionsData;
    DateTime _nextRefreshDate;
    std::vector<Mission> _currentMissionData;
};

}  // namespace Brackwater
