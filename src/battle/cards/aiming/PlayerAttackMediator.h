#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;
class CircleDecal;
class UnitTrigger;
class UnitsHighlighter;

/// Joins the hand to the aiming: while a card is selected, the circle and the highlights follow the pointer, floating
/// labels keep off the lit units, and lifting it uses the card on them.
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
    void LateUpdate() override;

    DESCRIBE(PlayerAttackMediator, Component,
             FIELDS(playerUnitsHighlighter, enemyUnitsHighlighter, circleDecal, unitTrigger), PROPERTIES(_selectedCard))

private:
    void ClearLitUnits();

    Ref<Card> _selectedCard;
    std::vector<Rect> _litAreas;  // kept, so that aiming allocates nothing
};

}  // namespace Brackwater
