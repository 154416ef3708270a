#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// Lights a unit up while a card is aimed at it.
class UnitHighlight : public Component {
public:
    void On() { SetHighlighted(true); }
    void Off() { SetHighlighted(false); }
    bool IsHighlighted() const { return _isHighlighted; }

    DESCRIBE(UnitHighlight, Component, FIELDS(highlightColor), PROPERTIES(IsHighlighted))

private:
    void SetHighlighted(bool isHighlighted);

    Color highlightColor = Color::White().WithAlpha(0.8f);  // the alpha is how strongly the unit is lit
    bool _isHighlighted = false;
};

/// Flashes a unit and throws sparks at every change of its health, a heal included.
class UnitHitEffect : public Component {
public:
    void ShowGetHit();

    void OnCreate() override;

    DESCRIBE(UnitHitEffect, Component, FIELDS(getHitVFX, flashColor, flashDuration))

private:
    Ref<ParticleSystem> getHitVFX;
    Color flashColor;  // the alpha is the strength at the peak
    float flashDuration = 0.4f;
    TweenSlot _tweenColor;
};

/// Celebrates whatever makes a unit better: particles, a bounce and a cheer.
class UnitBuffEffect : public Component {
public:
    void ShowBuffVFX();
    void BounceScale();

    void OnCreate() override;

    DESCRIBE(UnitBuffEffect, Component,
             FIELDS(buffVFX, showVictoryEmotion, showBounce, bounceDuration, _body, _bodyScale))

private:
    Ref<ParticleSystem> buffVFX;
    bool showVictoryEmotion = true;
    bool showBounce = true;
    float bounceDuration = 0.25f;

    /// What bounces. Not the unit's own object, whose scale belongs to the rules and carries its squad.
    Ref<Object> _body;

    /// The body's scale at rest. A field, so that a copy made in mid-bounce does not stay swollen.
    std::optional<Vec3> _bodyScale;
    Tween _tweenScale;
};

/// Shows one level of a soldier's body armour.
class UnitArmorSwitcher : public Component {
public:
    /// -1 shows none, and an index past the end shows the last.
    void EquipArmor(int armorIndex);

    DESCRIBE(UnitArmorSwitcher, Component, FIELDS(_armor))

private:
    std::vector<Ref<Object>> _armor;
};

}  // namespace Brackwater
