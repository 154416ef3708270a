/*
 * Chooses the material a unit's body shows and tints it. A change of material or side first stores
 * its layer and then goes through Refresh, the one place that decides which layer is on top.
 */
#include "battle/units/appearance/SkinnedMeshMaterialInstance.h"

#include "battle/units/Unit.h"
#include "engine/render/ModelRenderer.h"

namespace Brackwater {

void SkinnedMeshMaterialInstance::InitializeOn(Unit& unit) {
    // Without a second material there is nothing to swap, so the unit keeps its look when it
    // changes sides.
    if (_otherSideMaterial) unit.OnOwnerChanged.Add(this, &SkinnedMeshMaterialInstance::ChangeSides);
}

void SkinnedMeshMaterialInstance::OnCreate() {
    if (skinnedMeshRenderer && !_baseMaterial) _baseMaterial = skinnedMeshRenderer->material;
}

void SkinnedMeshMaterialInstance::ApplyMaterial(Ref<Material> material, bool overrideMaterial) {
    (overrideMaterial ? _overrideMaterial : _appliedMaterial) = material;
    Refresh();
}

void SkinnedMeshMaterialInstance::SetHighlight(Color color) {
    SetColor(&ModelRenderer::highlight, color);
}

void SkinnedMeshMaterialInstance::SetFlash(Color color) {
    SetColor(&ModelRenderer::flash, color);
}

void SkinnedMeshMaterialInstance::SetColor(Color ModelRenderer::*layer, Color color) {
    if (skinnedMeshRenderer) {
        skinnedMeshRenderer.Get()->*layer = color;
        return;
    }
    for (ModelRenderer* renderer : renderers) {
        if (renderer) renderer->*layer = color;
    }
}

void SkinnedMeshMaterialInstance::ChangeSides() {
    // Swapping, not overwriting, lets a second change of sides bring the first look back.
    std::swap(_baseMaterial, _otherSideMaterial);
    Refresh();
}

void SkinnedMeshMaterialInstance::Refresh() {
    if (!skinnedMeshRenderer) return;
    const Ref<Material> underOverride = _appliedMaterial ? _appliedMaterial : _baseMaterial;
    skinnedMeshRenderer->material = _overrideMaterial ? _overrideMaterial : underOverride;
}

}  // namespace Brackwater
