/*
 * Implements the debug console's commands, mostly by passing them on to Cheats, the publisher's
 * services or the connection probe. Commands that need the game have it injected on their first
 * run and keep the reference for later ones.
 */
#include "ui/debug/ConsoleCommands.h"

#include "engine/core/Log.h"
#include "game/startup/Game.h"
#include "publisher/Services.h"
#include "ui/debug/Cheats.h"
#include "ui/shell/lobby/LobbyController.h"
#include "ui/shell/nointernet/Connectivity.h"

namespace Brackwater {
namespace {

constexpr int StandardMoney = 10000;

void LogMoney(int amount) {
    A::Log(fmt::format("Add money: {}", amount), "AddMoneyCommand");
}

}  // namespace

void AddMoneyCommand::Execute() {
    LogMoney(StandardMoney);
    SetMoney(StandardMoney);
}

// Adds the amount to the coins; it does not replace the balance.
void AddMoneyCommand::SetMoney(int amount) {
    LogMoney(amount);
    Cheats::AddCoins(amount);
}

void NextLevelCommand::Execute() {
    if (!_game) RookInject::Inject(this);
    Cheats::JumpToNextLevel(*_game, [] { The<LobbyController>().Show(); });
}

void AbDebugCommand::Execute() {
    Publisher::Sdk().ShowCohortDebugMenu();
}

void DetectInternetCommand::CheckInternetConnectionViaPing() {
    if (!_game) RookInject::Inject(this);
    // The probe runs as a routine of the game, so this returns before the answer is known.
    _game->StartRoutine(ProbeConnection([](bool isConnected) {
        // A failure is also written as Info, so it does not make ConsoleHelper open the console,
        // as an Error message would.
        Log::Write(LogType::Info, isConnected ? "Success" : "Error");
        A::Log(isConnected ? "Internet Available!" : "Internet Not Available");
    }));
}

}  // namespace Brackwater
