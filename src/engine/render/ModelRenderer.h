#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

class Material;
class Model;

/// Shows a model at its object, posed by the nearest animator at or above it.
///
/// Without a material of its own it shares the material, highlight and flash of the renderer above it, so that armour
/// and weapons go with the body that carries them.
class ModelRenderer : public Component {
public:
    Ref<Model> model;
    Ref<Material> material;
    Color tint;  // multiplies the material's
    bool castsShadow = true;

    // Colours that go with any material. Alpha is the strength: 0 is off.
    Color highlight = Color::Clear();  // brightens the model and rims its edge, and draws a golden line round it
    Color flash = Color::Clear();      // unlit, on top

    DESCRIBE(ModelRenderer, Component, FIELDS(model, material, tint, castsShadow), PROPERTIES(highlight, flash))
};

/// Makes its object, and all below it, ride on a rigid part of the model that is shown above it. That holds only in
/// the picture: to the rules the object stays at its place in the rest pose.
class Socket : public Component {
public:
    std::string part;

    DESCRIBE(Socket, Component, FIELDS(part))
};

}  // namespace Engine
