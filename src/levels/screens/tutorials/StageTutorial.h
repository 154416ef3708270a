#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"
#include "game/catalogue/Owner.h"

namespace Brackwater {

class Card;
class Unit;

/// Makes its level a lesson: from the fight button until a card is played, a hand drags from a card of the target's
/// kind to a unit of the target side.
class StageTutorial : public Component {
public:
    void Start() override;
    void LateUpdate() override;

    DESCRIBE(StageTutorial, Component, FIELDS(_targetCard, _targetOwner), PROPERTIES(_lookupCard, _lookupUnit))

private:
    void GameStartedHandler();
    void CardDestroyedHandler();
    Card* PickCard() const;
    Unit* PickUnit() const;
    void Aim() const;

    Ref<Card> _targetCard;
    Owner _targetOwner = Owner::Player;
    Ref<Card> _lookupCard;
    Ref<Unit> _lookupUnit;
};

}  // namespace Brackwater
