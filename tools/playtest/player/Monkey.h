#pragma once

namespace Playtest {

class Driver;

/// Taps, drags and holds at random for that long, mostly on what can be touched. The same game gets the same touches.
void RunMonkey(Driver& driver, double seconds);

}  // namespace Playtest
