#pragma once

#include "battle/units/IUnitComponent.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Material;
class ModelRenderer;
}  // namespace Engine

namespace Brackwater {

/// Recolours a unit. Its body shows the overriding material (the dead look) if there is one, else the applied one (an
/// element), else its own. Highlight and flash lie over whichever that is.
class SkinnedMeshMaterialInstance : public Component, public IUnitComponent {
public:
    /// Null takes that layer off. Only a body's material is swapped, not those of loose `renderers`.
    void ApplyMaterial(Ref<Material> material, bool overrideMaterial);
    void ResetMaterial() { ApplyMaterial(nullptr, false); }

    /// The alpha is the strength.
    void SetHighlight(Color color);
    void SetFlash(Color color);

    void InitializeOn(Unit& unit) override;
    void OnCreate() override;

    DESCRIBE(SkinnedMeshMaterialInstance, Component,
             FIELDS(skinnedMeshRenderer, renderers, _baseMaterial, _otherSideMaterial))

private:
    void SetColor(Color ModelRenderer::*layer, Color color);
    void ChangeSides();
    void Refresh();

    Ref<ModelRenderer> skinnedMeshRenderer;
    std::vector<Ref<ModelRenderer>> renderers;  // used when there is no body

    /// Taken from the body unless it is given; a field, so that the copy of a recoloured unit knows its own colour.
    Ref<Material> _baseMaterial;
    Ref<Material> _otherSideMaterial;  // worn after a change of sides

    Ref<Material> _appliedMaterial;
    Ref<Material> _overrideMaterial;
};

}  // namespace Brackwater
