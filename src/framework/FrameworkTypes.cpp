#include "framework/FrameworkTypes.h"

#include "framework/entities/RookEntity.h"

namespace Rookery {

void RegisterFrameworkTypes() {
    RegisterTypes<RookEntity>();
}

}  // namespace Rookery
