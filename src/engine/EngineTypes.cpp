#include "engine/EngineTypes.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterTypes<Object, Component, Asset>();
}

}  // namespace Engine
