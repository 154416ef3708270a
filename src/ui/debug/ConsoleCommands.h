/*
 * Declares the commands that ConsoleHelper adds to the debug console. Each does its work in
 * Execute, and three of them also give a menu path. The DESCRIBE lines list the fields and the
 * methods without arguments that can be reached beside Execute, and the members to be injected.
 */
#pragma once

#include "engine/console/ConsoleCommand.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Game;

class AddMoneyCommand : public ConsoleCommand {
public:
    // Read by SetCustomMoney alone; Execute adds a fixed amount.
    int customMoney = 10000;

    std::string_view MenuPath() const override { return "Game/Add Money"; }
    void Execute() override;
    void SetMoney(int amount);
    // Takes no argument, so the amount must be put in customMoney beforehand.
    void SetCustomMoney() { SetMoney(customMoney); }

    DESCRIBE(AddMoneyCommand, ConsoleCommand, FIELDS(customMoney), METHODS(SetCustomMoney))
};

class NextLevelCommand : public ConsoleCommand {
public:
    std::string_view MenuPath() const override { return "Game/Next Level"; }
    void Execute() override;

    DESCRIBE(NextLevelCommand, ConsoleCommand, INJECT(_game))

private:
    // Empty until the first Execute, which injects it.
    Ref<Game> _game;
};

/// Opens the publisher's menu of test cohorts.
class AbDebugCommand : public ConsoleCommand {
public:
    std::string_view MenuPath() const override { return "Debug/Zudur Debug Menu"; }
    void Execute() override;

    DESCRIBE(AbDebugCommand, ConsoleCommand)
};

/// Probes the network, and logs the answer.
class DetectInternetCommand : public ConsoleCommand {
public:
    void Execute() override { CheckInternetConnectionViaPing(); }
    void CheckInternetConnectionViaPing();

    DESCRIBE(DetectInternetCommand, ConsoleCommand, METHODS(CheckInternetConnectionViaPing), INJECT(_game))

private:
    Ref<Game> _game;
};

}  // namespace Brackwater
