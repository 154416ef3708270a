/*
 * Hands the framework's entity, state machine and pool types to the engine's type registration, so
 * that one call covers them all.
 */
#include "framework/FrameworkTypes.h"

#include "framework/entities/RookEntity.h"
#include "framework/fsm/RookFsmAgent.h"
#include "framework/pools/RookPoolContainer.h"
#include "framework/pools/RookPoolLoader.h"

namespace Rookery {

void RegisterFrameworkTypes() {
    RegisterTypes<RookEntity>();
    RegisterTypes<RookFsmAgent, RookFsmPreset, RookFsmState>();
    RegisterTypes<RookPoolable, RookPoolLoader, RookPoolPreset>();
}

}  // namespace Rookery
