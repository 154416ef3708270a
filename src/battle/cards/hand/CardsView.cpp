/*
 * Computes where each rail of the hand belongs, as a line or a fan, and moves the hand there with
 * tweens. SlotOf is the base: Realign sends the rails to their slots, and FirstCorner uses it to
 * find the outer edge from which ScaleToFit derives the scale. Realign also stores the rail count,
 * which LateUpdate and RestingTop use later. The whole hand travels between the places in
 * deckPositions, and LateUpdate lays it out again when the widget's size changes.
 */
#include "battle/cards/hand/CardsView.h"

#include "battle/cards/hand/CardRail.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UITweens.h"
#include "ui/shell/lobby/LobbyView.h"

namespace Brackwater {
namespace {

constexpr float FadeSeconds = 0.5f;

/// A shorter line keeps the scale of this one, which fills its tray.
constexpr int FullHand = 5;
constexpr float FanMargin = 26;
constexpr float LineMargin = 54;          // leaves room for the tray behind the cards
constexpr float LargestLineScale = 0.8f;  // the tray then fits between the nav bar and the fight button

}  // namespace

CardsView& CardsView::Show(bool immediate) {
    if (Active()) return *this;
    SetActive(true);
    _tweenAlpha.Kill();
    SetAlpha(1);
    if (!immediate) _tweenAlpha = DoAlpha(Widget(), 0, 1, FadeSeconds).SetEase(Ease::OutSine);
    return *this;
}

CardsView& CardsView::Hide(bool immediate) {
    if (!Active()) return *this;
    _tweenAlpha = DoAlpha(Widget(), 0, FadeSeconds).SetEase(Ease::OutCubic).OnComplete([this] { SetActive(false); });
    // Completing the fade runs its callback, so the view is switched off at once by the same path.
    if (immediate) _tweenAlpha.Complete();
    return *this;
}

CardRail& CardsView::AddRail() {
    return Instantiate(*cardRailPrefab, cardRailSpawnPoint);
}

CardsView::Slot CardsView::SlotOf(int index, int count, CardsRailsKind kind) const {
    const float fromMiddle = float(index) - float(count - 1) / 2;
    if (kind == CardsRailsKind::Circle) return {.angle = -fromMiddle * cardsAngleGap};
    return {.x = fromMiddle * cardsWidthGap};
}

void CardsView::Realign(const std::vector<Ref<CardRail>>& rails) {
    _railCount = int(rails.size());
    for (int i = 0; i < _railCount; ++i) {
        const Slot slot = SlotOf(i, _railCount, cardsRailsKind);
        rails[i]->Rotate(slot.angle, cardsRealignDuration);
        rails[i]->MoveX(slot.x, cardsRealignDuration);
    }
    _tweenScale = Tween::Scale(this, *container, Vec3(ScaleToFit(_railCount, cardsRailsKind)), cardsRealignDuration);
}

// The first card is the leftmost, and the layout is symmetrical, so its corner gives half the
// hand's width.
Vec3 CardsView::FirstCorner(int count, CardsRailsKind kind, bool isTop) const {
    Vec3 corner = cardRailPrefab->LocalBottomLeftPoint();
    // Mirrors the bottom edge at the card's centre: a centre at 500 and a bottom at 350 give a top
    // at 650.
    if (isTop) corner.y = 2 * cardRailPrefab->CardPosition().y - corner.y;
    const Slot slot = SlotOf(0, count, kind);
    return cardRailSpawnPoint->LocalPosition() + Vec3(slot.x, 0, 0) + Euler({0, 0, slot.angle}) * corner;
}

// Divides the room on one side by the hand's half width. For a fan in a width of 1080 the room is
// 540 - 26 = 514: a corner at -600 gives about 0.86, one at -400 is capped at 1.
float CardsView::ScaleToFit(int count, CardsRailsKind kind) const {
    const bool isFan = kind == CardsRailsKind::Circle;
    const float room = Widget().Width() / 2 - (isFan ? FanMargin : LineMargin);
    // The count is raised to at least 1 for a fan, because with 0 cards slot 0 would lie right of
    // the middle and the quotient would turn negative or meaningless.
    return std::min(isFan ? 1 : LargestLineScale,
                    room / -FirstCorner(std::max(count, isFan ? 1 : FullHand), kind, true).x);
}

Vec3 CardsView::BottomLeftInGame(int count) const {
    // Assumes the fan whatever the present kind, so it can be asked before the game starts. The
    // scale is applied by hand, as the place does not carry the container's.
    const Vec3 corner = FirstCorner(count, CardsRailsKind::Circle, false) * ScaleToFit(count, CardsRailsKind::Circle);
    const UIWidget* place = GetDeckPosition(DeckPositionKind::Game);
    return (place ? place->GetObject() : *container).ToWorld(corner);
}

std::optional<float> CardsView::RestingTop() const {
    if (_railCount == 0) return std::nullopt;
    const Vec3 bottomLeft = cardRailPrefab->LocalBottomLeftPoint();
    const float top = 2 * cardRailPrefab->CardPosition().y - bottomLeft.y;
    float highest = std::numeric_limits<float>::lowest();
    for (int i = 0; i < _railCount; ++i) {
        const Slot slot = SlotOf(i, _railCount, cardsRailsKind);
        // Both top corners are tried, because a tilted card has one higher than the other, and
        // which one depends on the side it leans to.
        for (const float side : {bottomLeft.x, -bottomLeft.x}) {
            const Vec3 corner = cardRailSpawnPoint->LocalPosition() + Vec3(slot.x, 0, 0) +
                                Euler({0, 0, slot.angle}) * Vec3(side, top, 0);
            highest = std::max(highest, container->ToWorld(corner).y);
        }
    }
    return highest;
}

void CardsView::ChangePosition(DeckPositionKind kind, bool instant) {
    if (kind == _deckPositionKind) return;
    _deckPositionKind = kind;
    UpdateDeckPosition(instant);
}

void CardsView::UpdateDeckPosition(bool instant) {
    const UIWidget* place = GetDeckPosition(_deckPositionKind);
    // Without a place for this kind the hand stays where it is.
    if (!place) return;

    // Running tweens are brought to their end first, so that two never move the hand at once.
    _tweenPosition.Complete();
    _tweenDeckBackgroundAlpha.Complete();
    _tweenPosition = Tween::Move(this, *container, place->Position(), deckMovingDuration).SetEase(Ease::OutQuart);
    if (_deckPositionKind == DeckPositionKind::Game) {
        // The tray belongs to the lobby, and goes with it: before the hand has grown past it into the fan.
        _tweenDeckBackgroundAlpha = DoAlpha(*deckBackground, 0, LobbyView::IntoPlayFadeSeconds).SetEase(Ease::OutCubic);
    } else {
        _tweenDeckBackgroundAlpha = DoAlpha(*deckBackground, 1, deckMovingDuration);
    }
    if (!instant) return;
    _tweenPosition.Complete();
    _tweenDeckBackgroundAlpha.Complete();
}

// Null if the kind is not listed or has no point.
UIWidget* CardsView::GetDeckPosition(DeckPositionKind kind) const {
    const auto found = std::ranges::find(deckPositions, kind, &DeckPosition::positionKind);
    return found != deckPositions.end() ? found->point.Get() : nullptr;
}

void CardsView::AdjustDeckPosition(DeckPositionKind kind, float yAdjustment) {
    if (UIWidget* place = GetDeckPosition(kind))
        place->GetObject().SetPosition(place->Position() + Axis::Up * yAdjustment);
}

void CardsView::LateUpdate() {
    if (std::exchange(_laidOutSize, Widget().Size()) == Widget().Size()) return;
    // A running scale tween still aims at the scale for the old size, so it is stopped before the
    // new one is set.
    _tweenScale.Kill();
    container->SetLocalScale(ScaleToFit(_railCount, cardsRailsKind));
    UpdateDeckPosition(true);
}

}  // namespace Brackwater
