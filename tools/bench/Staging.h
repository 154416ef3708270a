#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "playtest/driver/Failure.h"

namespace Playtest {
class Driver;
}

/// Brings the game to where a measurement begins. What cannot be done throws a `Playtest::Failure`.
namespace Bench {

/// Runs lines of a playtest script.
void Play(Playtest::Driver& driver, std::string_view lines);

/// Launches the game and starts a level that is a wide, empty field.
void OpenField(Playtest::Driver& driver);

/// Draws up two like armies, face to face, with that many units in all. They are not yet aggressive.
void DeployArmies(Playtest::Driver& driver, int units);

int LivingUnits();

/// A figure from a game that went wrong is worth nothing.
void RequireNoErrors(Playtest::Driver& driver);

template <class T>
T& Template(std::string_view path) {
    if (T* loaded = Engine::Resources::Load<T>(path)) return *loaded;
    throw Playtest::Failure("there is no template {}", path);
}

}  // namespace Bench
