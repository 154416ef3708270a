#pragma once

#include <functional>
#include <string>

namespace Playtest {

class Driver;

enum class Care { Sensible, Careless };

using Print = std::function<void(const std::string&)>;

/// Plays that many levels by touches alone, and prints a line on each try. A sensible player tries a level until it is
/// won; a careless one drops its cards anywhere, tries once and skips what it loses. Throws a `Failure` when stuck.
void Autoplay(Driver& driver, int levels, Care care, const Print& print);

}  // namespace Playtest
