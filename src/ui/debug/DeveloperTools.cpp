/*
 * Reads the developer's keys for coins and time scale, and writes a chosen level into the save
 * record in memory.
 */
#include "ui/debug/DeveloperTools.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/save/SaveSystem.h"
#include "ui/debug/Cheats.h"

namespace Brackwater {
namespace {

constexpr int CoinsPerKey = 10000;

}  // namespace

void MoneyCheatSystem::Execute() {
    if (Input::KeyWentDown("space")) Cheats::AddCoins(CoinsPerKey);
}

void TimeShifter::Update() {
    for (const auto& [key, scale] : {std::pair("1", SpeedKey1), {"2", SpeedKey2}, {"3", SpeedKey3}, {"4", SpeedKey4}}) {
        // The scale stays until another key is pressed; of several in one frame, the last in the
        // list wins.
        if (Input::KeyWentDown(key)) Time::SetScale(scale);
    }
}

void EditorGameUtils::SetCurrentLevel() {
    // One index counts from 0, the other from 1: 34 gives 33 and 34.
    Saved().levelIndex = setCurrentLevel - 1;
    Saved().displayLevelIndex = setCurrentLevel;
}

}  // namespace Brackwater
