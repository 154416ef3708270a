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
/// labels keep off the lit units, and lifting it uses the card on them. The lifted card gives way to the circle: it is
/// not drawn while it would cover it, and comes back once the circle has moved clear.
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
    /// Whether the card, where it stands now, is over the circle or too near it.
    bool CoversCircle(const Card& card) const;

    Ref<Card> _selectedCard;
    Vec3 _aimPoint{0};
    std::vector<Rect> _litAreas;  // kept, so that aiming allocates nothing
};

}  // namespace Brackwater
