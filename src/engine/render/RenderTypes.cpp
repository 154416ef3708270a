/*
 * Hands the rendering components and assets to the engine's type registry in one call; a new type
 * must join one of the two lists for this call to register it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/particles/Trail.h"

namespace Engine {

void RegisterRenderTypes() {
    RegisterTypes<Camera, Atmosphere, DissolveMask, LineRenderer, Material, ModelRenderer, Socket>();
    RegisterTypes<ParticleSystem, ParticleEmitter, Trail>();
}

}  // namespace Engine
