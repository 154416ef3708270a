/*
 * Shows how a unit reacts: a highlight, a flash and sparks on health changes, particles and a
 * bounce on buffs, and one armour model out of a list. The hit and buff effects subscribe to the
 * unit's events in OnCreate, while the highlight and the armour change by direct calls. Highlight
 * and flash share the material component on the same object, and do without colour where there is
 * none.
 */
#include "battle/units/appearance/UnitFeedback.h"

#include "battle/units/Unit.h"
#include "battle/units/appearance/Particles.h"
#include "battle/units/appearance/SkinnedMeshMaterialInstance.h"
#include "battle/units/combat/Health.h"
#include "engine/core/Log.h"

namespace Brackwater {
namespace {

constexpr float BouncePunch = 0.3f;

}  // namespace

void UnitHighlight::SetHighlighted(bool isHighlighted) {
    _isHighlighted = isHighlighted;
    if (auto* materials = GetComponent<SkinnedMeshMaterialInstance>()) {
        materials->SetHighlight(isHighlighted ? highlightColor : Color::Clear());
    }
}

void UnitHitEffect::OnCreate() {
    if (auto* health = GetComponent<Health>()) health->OnHealthChanged.Add(this, &UnitHitEffect::ShowGetHit);
}

void UnitHitEffect::ShowGetHit() {
    RestartParticles(getHitVFX);
    auto* materials = GetComponent<SkinnedMeshMaterialInstance>();
    if (!materials) return;

    // Played back, an ease-in sine is the ease-out sine of the fade.
    const auto flash = [this, materials](float strength) { materials->SetFlash(flashColor.WithAlpha(strength)); };
    // Each of the two loops takes half of flashDuration: at 0.4 seconds, the strength climbs from
    // 0 to flashColor.a in 0.2 and is back at 0 after another 0.2.
    _tweenColor = Tween::Between(this, 0, flashColor.a, flashDuration / 2, flash)
                      .SetEase(Ease::InSine)
                      .SetLoops(2, LoopMode::Yoyo)
                      .SetTarget(materials);
}

void UnitBuffEffect::OnCreate() {
    if (auto* unit = GetComponent<Unit>()) unit->OnBuffAdded.Add(this, &UnitBuffEffect::ShowBuffVFX);
    if (!_body) return;
    if (!_bodyScale) _bodyScale = _body->LocalScale();
    _body->SetLocalScale(*_bodyScale);
}

void UnitBuffEffect::ShowBuffVFX() {
    RestartParticles(buffVFX);
    if (showBounce) BounceScale();
    if (showVictoryEmotion) GetComponent<Unit>()->Victory();
}

void UnitBuffEffect::BounceScale() {
    if (!_body) return;
    // A punch still running is finished first, so that the body is back at rest when its scale is
    // read below. Otherwise quick buffs would punch from an already swollen scale and add up.
    _tweenScale.Complete();
    _tweenScale = Tween::PunchScale(this, *_body, _body->LocalScale() * BouncePunch, bounceDuration, 1, 1);
}

void UnitArmorSwitcher::EquipArmor(int armorIndex) {
    const int last = static_cast<int>(_armor.size()) - 1;
    if (armorIndex > last) {
        const Object& wearer = GetObject().Parent() ? *GetObject().Parent() : GetObject();
        Log::Warning("Armor index is out of bounds on {}, eqipping last available armor!", wearer.Name());
    }
    // One pass switches the chosen entry on and the rest off. With three entries, index 5 is
    // capped to 2, and -1 matches no entry. Empty slots are skipped.
    for (int i = 0; i <= last; ++i) {
        if (_armor[i]) _armor[i]->SetActive(i == std::min(armorIndex, last));
    }
}

}  // namespace Brackwater
