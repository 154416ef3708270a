/*
 * Keeps up to three daily missions, one per slot, and stores their progress as it grows.
 * Initialize loads the refresh moment, then SetupMission frees all slots if it is due, loads the
 * missions still stored, fills free slots at random and hands the list to the panel. A slot's key
 * marks its mission as uncollected, and deleting that key is what frees the slot.
 */
#include "meta/progression/missions/MissionManager.h"

#include "engine/core/Random.h"
#include "engine/host/Clock.h"
#include "engine/host/StoredSettings.h"
#include "framework/utils/TextForms.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "meta/progression/DailyReset.h"
#include "meta/progression/missions/MissionCanvasScreen.h"

namespace Brackwater {
namespace {

// A slot's number is also its mission's difficulty, from easy at 1 to hard at 3.
constexpr std::array Slots{1, 2, 3};
constexpr std::string_view RefreshDateKey = "MISSION_LAST_REFRESH_DATE";  // despite its name, the next one

/// Exists while the slot holds an uncollected mission, and names that mission's progress key.
std::string SlotKey(int slot) {
    return fmt::format("CURRENT_MISSION_{}", slot);
}

// Mission 7 in slot 2 counts under "7_2", and CURRENT_MISSION_2 holds that same text.
std::string ProgressKey(int id, int slot) {
    return fmt::format("{}_{}", id, slot);
}

void StoreProgress(const Mission& mission) {
    StoredSettings::SetInt(ProgressKey(mission.Data->ID, mission.Difficulty), mission.CurrentProgress);
}

/// Nothing for a slot that is free or malformed.
std::optional<int> StoredMissionId(int slot) {
    const std::vector<std::string> parts = Split(StoredSettings::GetString(SlotKey(slot)), '_');
    // The second part must repeat the slot number: "7_2" is valid in slot 2 and counts as nothing
    // in slot 3.
    if (parts.size() != 2 || TryParseInt(parts[1]) != slot) return std::nullopt;
    return TryParseInt(parts[0]);
}

}  // namespace

void MissionManager::IncrementMissionObjective(MissionType type) {
    MissionManager* manager = Instance();
    if (!manager) return;
    for (Mission& mission : manager->_currentMissionData) {
        // Stopping at the largest int avoids signed overflow, which is undefined.
        if (mission.Data->Type != type || mission.CurrentProgress == std::numeric_limits<int>::max()) continue;
        ++mission.CurrentProgress;
        StoreProgress(mission);
    }
}

void MissionManager::Initialize() {
    // Leaves the current missions empty, so that counted events find nothing to raise.
    if (!Remote().MissionAndRewardsConfig.UseMissions) return;
    // Later searches read the ID of each entry without a null check.
    std::erase_if(_missionsData, [](Ref<MissionData> data) { return !data; });
    Load();
    SetupMission();
}

void MissionManager::Load() {
    _nextRefreshDate = DailyReset::Load(RefreshDateKey, _dayResetHour);
}

void MissionManager::Save() const {
    DailyReset::Save(RefreshDateKey, _nextRefreshDate);
}

DateTime MissionManager::GetNextRefreshDate() const {
    return DailyReset::NextAfter(Clock::Now(), _dayResetHour);
}

void MissionManager::SetupMission() {
    _currentMissionData.clear();
    RefreshIfDue();
    for (int slot : Slots) {
        if (const std::optional<int> id = StoredMissionId(slot)) LoadSlot(slot, *id);
    }
    // A second loop, because GetRandomMission leaves out just the missions already in the list.
    // Filling slot 1 before slot 3 is loaded could pick the same kind twice.
    for (int slot : Slots) {
        if (!StoredMissionId(slot)) FillSlot(slot);
    }
    MissionCanvasScreen::Instance()->Initialize(_currentMissionData);
}

void MissionManager::RefreshIfDue() {
    if (Clock::Now() < _nextRefreshDate) return;
    // The progress keys stay behind, but FillSlot writes 0 over the one it takes into use.
    for (int slot : Slots) StoredSettings::DeleteKey(SlotKey(slot));
    _nextRefreshDate = GetNextRefreshDate();
    Save();
}

// A mission that the game no longer has leaves its slot empty until the next refresh.
void MissionManager::LoadSlot(int slot, int id) {
    const auto data = std::ranges::find_if(_missionsData, [id](Ref<MissionData> kind) { return kind->ID == id; });
    if (data == _missionsData.end()) return;
    _currentMissionData.push_back({*data, StoredSettings::GetInt(ProgressKey(id, slot)), slot});
}

void MissionManager::FillSlot(int slot) {
    const Ref<MissionData> data = GetRandomMission();
    if (!data) return;
    // Progress is stored before the slot's key, so the key never names a count that has yet to be
    // reset.
    StoreProgress(_currentMissionData.emplace_back(Mission{data, 0, slot}));
    StoredSettings::SetString(SlotKey(slot), ProgressKey(data->ID, slot));
}

Ref<MissionData> MissionManager::GetRandomMission() const {
    std::vector<Ref<MissionData>> unused = _missionsData;
    for (const Mission& mission : _currentMissionData) {
        std::erase_if(unused, [&](Ref<MissionData> data) { return data->ID == mission.Data->ID; });
    }
    return unused.empty() ? Ref<MissionData>() : unused[Random::Range(0, int(unused.size()))];
}

bool MissionManager::CheckHasCompletedMissions() const {
    return std::ranges::any_of(_currentMissionData, [](const Mission& mission) {
        // A collected mission is still in the list with its target reached; just the missing key
        // tells it apart.
        return mission.IsReached() && StoredSettings::HasKey(SlotKey(mission.Difficulty));
    });
}

int MissionManager::CompleteMission(const Mission& mission) {
    const bool isCurrent = std::ranges::any_of(_currentMissionData, [&](const Mission& current) {
        return current.Data == mission.Data && current.Difficulty == mission.Difficulty;
    });
    // The mission itself stays in _currentMissionData, since the rows refer to it by index.
    if (isCurrent) StoredSettings::DeleteKey(SlotKey(mission.Difficulty));
    return mission.Reward();
}

TimeSpan MissionManager::GetTimeUntilNextRefresh() const {
    return _nextRefreshDate - Clock::Now();
}

}  // namespace Brackwater
