#pragma once

namespace Playtest {

class Driver;

/// An unreliable publisher lets videos and purchases fail at random, and works again when the monkey stops.
enum class Publishing { AsSet, Unreliable };

/// Taps, drags and holds at random for that long, mostly on what can be touched. The same game gets the same touches.
void RunMonkey(Driver& driver, double seconds, Publishing publishing);

}  // namespace Playtest
