#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/kit/widgets/UIElement.h"

namespace Engine {
class UIPanel;
class UISprite;
}  // namespace Engine

namespace Brackwater {

class CardPicker;
class CardRail;

enum class DeckPositionKind { Lobby, Game, CardsUpgrade };
DESCRIBE_ENUM(DeckPositionKind, Lobby, Game, CardsUpgrade)

enum class CardsRailsKind { Line, Circle };
DESCRIBE_ENUM(CardsRailsKind, Line, Circle)

/// A place for the whole hand: where its middle card stands.
struct DeckPosition {
    DeckPositionKind positionKind = DeckPositionKind::Lobby;
    Ref<UIWidget> point;

    DESCRIBE(DeckPosition, void, FIELDS(positionKind, point))
};

/// The hand on the screen: its layout and its tweens. All decisions are those of `CardsSystem`.
class CardsView : public UIElement {
public:
    /// The angle in degrees and the x of a rail.
    struct Slot {
        float angle = 0;
        float x = 0;
    };

    Ref<Object> container;
    Ref<Object> cardRailSpawnPoint;  // the pivot of the fan, below the container
    Ref<Object> invisibleContainer;
    Ref<UIPanel> panelForFlyingCards;
    Ref<CardRail> cardRailPrefab;
    Ref<CardPicker> cardPicker;
    Ref<UISprite> deckBackground;
    std::vector<DeckPosition> deckPositions;
    CardsRailsKind cardsRailsKind = CardsRailsKind::Line;
    float cardsAngleGap = 10;
    float cardsWidthGap = 200;
    float cardsRealignDuration = 0.5f;
    float deckMovingDuration = 1;
    float deckShakingRange = 10;  // degrees
    float deckShakingSpeed = 2;   // radians a second

    /// Each does nothing when the view is already on, or already off.
    CardsView& Show(bool immediate);
    CardsView& Hide(bool immediate);

    CardRail& AddRail();
    Slot SlotOf(int index, int count, CardsRailsKind kind) const;

    /// Sends each rail to its slot, and scales the hand so that all of it is on the screen.
    void Realign(const std::vector<Ref<CardRail>>& rails);

    /// Where the lowest corner of that many fanned cards would be in the world at the Game position.
    Vec3 BottomLeftInGame(int count) const;

    /// The world's height of the top of the hand as it stands now, with each card at rest in its slot: the card that
    /// is lifted, or still on its way, is not counted. None without cards.
    std::optional<float> RestingTop() const;

    DeckPositionKind GetDeckPositionKind() const { return _deckPositionKind; }
    void ChangePosition(DeckPositionKind kind, bool instant);
    void UpdateDeckPosition(bool instant);
    UIWidget* GetDeckPosition(DeckPositionKind kind) const;

    /// Moves a place up by world units.
    void AdjustDeckPosition(DeckPositionKind kind, float yAdjustment);

    void LateUpdate() override;

    DESCRIBE(CardsView, UIElement,
             FIELDS(container, cardRailSpawnPoint, invisibleContainer, panelForFlyingCards, cardRailPrefab,
                    deckBackground, deckPositions, cardsRailsKind, cardsAngleGap, cardsWidthGap, cardsRealignDuration,
                    deckMovingDuration, deckShakingRange, deckShakingSpeed, cardPicker),
             PROPERTIES(_deckPositionKind))

private:
    /// The outer corner of the first of that many cards, from the container and before its scale.
    Vec3 FirstCorner(int count, CardsRailsKind kind, bool isTop) const;
    float ScaleToFit(int count, CardsRailsKind kind) const;

    DeckPositionKind _deckPositionKind = DeckPositionKind::Lobby;
    int _railCount = 0;
    Vec2 _laidOutSize;
    TweenSlot _tweenAlpha;
    TweenSlot _tweenDeckBackgroundAlpha;
    TweenSlot _tweenPosition;
    TweenSlot _tweenScale;
};

}  // namespace Brackwater
