// The hand while the collection edits it: cards fly in, and the deck shakes to show that it can be changed.
#include "battle/cards/Placeholders.h"
#include "battle/cards/hand/CardRail.h"
#include "battle/cards/hand/CardsSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr int FlyingPanelDepth = 9999;
constexpr float FlightSeconds = 0.25f;
constexpr float LandingSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float RampSeconds = 0.5f;
constexpr float StraightenSeconds = 0.3f;
// Close to half a turn, so neighbours swing in nearly opposite directions.
constexpr double ShakePhasePerCard = 3;  // radians

}  // namespace

// Takes over a card object that already exists instead of copying a prefab. It joins the lists at
// once, so counts and the saved deck include it during the flight, but ApplyHandState waits for
// the landing.
Card& CardsSystem::AddExistingCard(Card& card) {
    CardRail& rail = _view->AddRail();
    _cardRails.emplace(_cardRails.begin(), &rail);
    _currentCards.emplace(_currentCards.begin(), &card);
    Realign();
    Adopt(card, rail);

    // Realign has only started to move the new rail, so the target is worked out from the slot
    // where the rail will come to rest.
    const CardsView::Slot slot = _view->SlotOf(0, CardsInHand(), _view->cardsRailsKind);
    FlyIn(card, rail.CalculateCardPoint(slot.angle, slot.x).position, {});
    SaveEditedDeck();
    return card;
}

void CardsSystem::ReplaceCardWithExisting(Card& oldCard, Card& newCard) {
    const auto place = std::find(_currentCards.begin(), _currentCards.end(), &oldCard);
    if (place == _currentCards.end()) return;

    // Every earlier card lands first, so that none arrives in a slot that is no longer its own.
    for (const Tween& flight : std::exchange(_flights, {})) flight.Complete();

    // The new card inherits the rail. As _cardRails does not change, the indices still match and
    // no Realign is needed.
    CardRail& rail = *oldCard.GetCardRail();
    *place = &newCard;
    Adopt(newCard, rail);
    The<NavBarController>().SetInteractibleState(false);
    FlyIn(newCard, rail.CardWorldPosition(), [] { The<NavBarController>().SetInteractibleState(true); });

    // Forget rather than TakeOut, which would also drop the rail that the new card now uses. It
    // also unsubscribes, so destroying the old card below is not taken for playing it.
    Forget(oldCard);
    Object& old = oldCard.GetObject();
    Tween::KillAll(&old);
    Tween::Scale(&old, old, Vec3(0), ShrinkSeconds).OnComplete([&old] { old.Destroy(); });
    SaveEditedDeck();
}

// The card flies in world space under its own panel and moves to its rail only on arrival. The
// callback also runs when the flight is completed early, so landing and arrived are not skipped.
void CardsSystem::FlyIn(Card& card, Vec3 destination, Action arrived) {
    Object& object = card.GetObject();
    _view->panelForFlyingCards->SetDepth(FlyingPanelDepth);
    object.SetParent(&_view->panelForFlyingCards->GetObject());
    // Outside the container the card would lose the hand's scale, so it is copied here; under the
    // rail it goes back to 1.
    object.SetLocalScale(_view->container->LocalScale());
    card.Deactivate();
    Tween::KillAll(&object);

    // Drops finished flights, so that the list holds just those that may still have to be
    // completed.
    std::erase_if(_flights, [](const Tween& flight) { return !flight.IsActive(); });
    _flights.push_back(Tween::Move(this, object, destination, FlightSeconds).OnComplete([=, this, &card, &object] {
        CardRail& rail = *card.GetCardRail();
        object.SetParent(&rail.GetObject());
        object.SetLocalScale(1);
        Tween::LocalMove(&card, object, rail.CardPosition(), LandingSeconds);
        Tween::LocalRotate(&card, object, rail.cardPoint->LocalRotation(), LandingSeconds);
        ApplyHandState(card);
        arrived();
    }));
}

void CardsSystem::SaveEditedDeck() const {
    if (Saved().displayLevelIndex >= CollectionUnlockLevelIndex("[CardsSystem]")) SaveDeck(_currentCards);
}

void CardsSystem::SetAllCardsHighlightState(bool visible, bool highlightUnknownCards, bool highlightRandomCards) {
    // Only a change of visible has an effect; a second call with other flags for the placeholders
    // does nothing.
    if (std::exchange(_cardsHighlighted, visible) == visible) return;
    for (Card* card : _currentCards) {
        const bool isLeftOut =
            (card->Is<UnknownCard>() && !highlightUnknownCards) || (card->Is<RandomCard>() && !highlightRandomCards);
        if (!visible) {
            card->HideHighlight();
        } else if (!isLeftOut) {
            card->ShowHighlight();
        }
    }
}

void CardsSystem::StartShakingDeck(bool highlightCards) {
    if (_shakingDeck) return;
    // Must come before the flag is set: a card landing afterwards would be added to _shakingCards
    // by ApplyHandState and once more by the loop below.
    SettleCards();
    _shakingDeck = true;
    for (Card* card : _currentCards) {
        if (!card->Is<RandomCard>()) _shakingCards.emplace_back(card);
    }

    const auto setRange = [this](float range) { _currentShakingRange = range; };
    // The swing grows evenly from zero: with a range of 10 degrees it is at 5 after a quarter of a
    // second.
    _shakingRamp = Tween::Between(this, 0, _view->deckShakingRange, RampSeconds, setRange).SetEase(Ease::Linear);
    if (highlightCards) SetAllCardsHighlightState(true, true, false);
}

void CardsSystem::StopShakingDeck() {
    if (!_shakingDeck) return;
    SettleCards();
    SetAllCardsHighlightState(false, true, false);
    _shakingDeck = false;
    // The ramp is killed before the range is zeroed, or it would raise it again.
    _shakingRamp.Kill();
    _currentShakingRange = 0;
    _shakingCards.clear();
    for (Card* card : _currentCards) Tween::LocalRotate(card, card->GetObject(), NoRotation, StraightenSeconds);
}

void CardsSystem::SettleCards() {
    // Completed, not killed: a card that stopped half-way would stay there, and leave the nav bar locked.
    for (const Tween& flight : std::exchange(_flights, {})) flight.Complete();
    // Second, because completing a flight starts the landing tweens, and these are finished here
    // too.
    for (Card* card : _currentCards) Tween::CompleteAll(&card->GetObject());
}

void CardsSystem::HandleCardClick(Card& card) {
    if (_shakingDeck) OnShakingCardClicked(card);
}

// Sets each card's angle from the clock. With a range of 10 degrees, when card 0 is at its full
// 10, card 1 is 3 radians ahead and stands at about -9.9.
void CardsSystem::Shake() const {
    for (size_t i = 0; i < _shakingCards.size(); ++i) {
        const double phase = double(i) * ShakePhasePerCard + Time::Now() * _view->deckShakingSpeed;
        _shakingCards[i]->GetObject().SetLocalRotation(Euler({0, 0, _currentShakingRange * std::sin(phase)}));
    }
}

}  // namespace Brackwater
