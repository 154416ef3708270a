#pragma once

namespace Brackwater {

/// Registers the components and assets of the framework and the game. It comes before the start-up scene is loaded;
/// doing it again changes nothing.
void RegisterGameTypes();

}  // namespace Brackwater
