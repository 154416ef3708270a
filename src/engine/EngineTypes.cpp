#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/model/Model.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/WidgetTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterTypes<Object, Component, Asset>();
    RegisterTypes<Model, AnimatorController, Animator>();
    RegisterRenderTypes();
    RegisterWidgetTypes();
}

}  // namespace Engine
