#pragma once

namespace Engine {

/// Registers the engine's components and assets. Every `World` does it; doing it again changes nothing.
void RegisterEngineTypes();

}  // namespace Engine
