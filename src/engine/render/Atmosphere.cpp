/*
 * Copies its colours into the shared Lighting and to the main camera, if any; disabling it
 * restores nothing.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Camera.h"

namespace Engine {

void Atmosphere::OnEnable() {
    Lighting& lighting = Lighting::Current();
    lighting.fog = true;
    lighting.fogColor = fogColor;
    lighting.sunColor = sunColor;
    lighting.ambientLight = ambientLight;
    if (Camera* camera = Camera::Main()) camera->backgroundColor = skyColor;
}

}  // namespace Engine
