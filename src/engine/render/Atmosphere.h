#pragma once

#include "engine/core/Component.h"
#include "engine/render/Lighting.h"

namespace Engine {

/// The sky, fog and light of a place. They take over whenever its object is switched on.
class Atmosphere : public Component {
public:
    Color skyColor = Color::Rgb(0x9FDCFF);
    Color fogColor = Lighting().fogColor;
    Color sunColor = Lighting().sunColor;
    Color ambientLight = Lighting().ambientLight;

    void OnEnable() override;

    DESCRIBE(Atmosphere, Component, FIELDS(skyColor, fogColor, sunColor, ambientLight))
};

}  // namespace Engine
