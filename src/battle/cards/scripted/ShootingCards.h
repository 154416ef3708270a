/*
 * Declares two cards that shoot at the drop point whatever lies there: both turn off the base
 * check and keep the default `Judge`, which gives `Verdict::Played`.
 */
#pragma once

#include "battle/cards/scripted/ScriptedCard.h"

namespace Brackwater {

class Arrow;
class Fireball;

/// Rains arrows, one after another, on random points within its radius.
class ArrowsCard : public ScriptedCard {
    void WriteFace() override { SetSizeText(std::to_string(_amount)); }
    bool RunsBaseCheck() const override { return false; }
    void Play(const Drop& drop) override;

    Ref<Arrow> _arrowPrefab;
    int _amount = 5;
    float _damage = 2;
    float _shotInterval = 0.2f;

    DESCRIBE(ArrowsCard, ScriptedCard, FIELDS(_arrowPrefab, _amount, _damage, _shotInterval))
};

// Throws one fireball, whose blast takes `_explosionRadius` and not the `_radius` that spreads the
// arrows.
class FireballCard : public ScriptedCard {
    bool RunsBaseCheck() const override { return false; }
    void Play(const Drop& drop) override;

    Ref<Fireball> _fireballPrefab;
    float _damage = 50;
    float _explosionRadius = 2.5f;

    DESCRIBE(FireballCard, ScriptedCard, FIELDS(_fireballPrefab, _damage, _explosionRadius))
};

}  // namespace Brackwater
