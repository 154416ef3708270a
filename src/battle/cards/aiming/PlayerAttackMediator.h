#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;
class CircleDecal;
class UnitTrigger;
class UnitsHighlighter;

/// Joins the hand to the aiming: while a card is selected, the circle and the highlights follow the pointer, and
/// lifting it uses the card on the lit units.
class PlayerAttackMediator : public Component {
public:
    Ref<UnitsHighlighter> playerUnitsHighlighter;
    Ref<UnitsHighlighter> enemyUnitsHighlighter;
    Ref<CircleDecal> circleDecal;
    Ref<UnitTrigger> unitTrigger;

    void SelectCard(Card& card);
    void UnselectCard();
    void ShowDecal(Vec3 point);
    void HideDecal();
    void Attack(Vec3 point);

    void Start() override;

    DESCRIBE(PlayerAttackMediator, Component,
             FIELDS(playerUnitsHighlighter, enemyUnitsHighlighter, circleDecal, unitTrigger), PROPERTIES(_selectedCard))

private:
    Ref<Card> _selectedCard;
};

}  // namespace Brackwater
