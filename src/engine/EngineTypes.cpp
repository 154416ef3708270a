/*
 * Registers the engine's types by group: base classes, models and animation, physics, navigation,
 * cameras and the console directly, render and widget types through functions of their own.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/camera/CameraDirector.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Component.h"
#include "engine/model/Model.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/WidgetTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    // The base classes are listed ahead of the types derived from them, such as Animator.
    RegisterTypes<Object, Component, Asset>();
    RegisterTypes<Model, AnimatorController, Animator>();
    RegisterTypes<SphereCollider, CapsuleCollider, BoxCollider, Rigidbody>();
    RegisterTypes<NavGround, NavObstacle, NavAgent>();
    RegisterTypes<CameraDirector, VirtualCamera, TargetGroup>();
    RegisterRenderTypes();
    RegisterWidgetTypes();
    RegisterTypes<DebugConsole, ConsoleButton>();
}

}  // namespace Engine
