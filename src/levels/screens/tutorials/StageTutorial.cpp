/*
 * Points the tutorial hand from one card to one unit once the game has started. Start subscribes,
 * GameStartedHandler picks the pair and launches the hand, LateUpdate keeps both ends up to date,
 * and a destroyed card ends the lesson. _lookupCard and _lookupUnit carry the state: aiming goes
 * on only while both are set, so clearing the card stops it.
 */
#include "levels/screens/tutorials/StageTutorial.h"

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "framework/log/A.h"
#include "game/utils/ArrayEx.h"
#include "levels/screens/tutorials/TutorialController.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

constexpr std::string_view Tag = "[StageTutorial]";

}  // namespace

void StageTutorial::Start() {
    The<LobbyController>().OnGameStarted.Add(this, &StageTutorial::GameStartedHandler);
}

void StageTutorial::GameStartedHandler() {
    if (!_targetCard) return A::Warning("Target card not set, skipping...", Tag);
    // From here on a later game start no longer reaches this handler, even if one of the picks
    // below finds nothing.
    The<LobbyController>().OnGameStarted.Remove(this);

    _lookupCard = PickCard();
    if (!_lookupCard) return A::Warning("Target card not found in player's hand, skipping...", Tag);
    _lookupUnit = PickUnit();
    if (!_lookupUnit) return A::Warning("No units with target ownership was found, skipping...", Tag);

    The<CardsSystem>().OnCardDestroyed.Add(this, &StageTutorial::CardDestroyedHandler);
    // Both positions must be set before LaunchTutorial, which puts the hand at the start position
    // at once.
    Aim();
    The<TutorialController>().SetTarget(_lookupCard->Widget());
    _lookupCard->ShowHighlight();
    The<TutorialController>().Show();
    The<TutorialController>().LaunchTutorial();
}

// The hand is still fanning out, and the camera still on its way, when the lesson begins.
void StageTutorial::LateUpdate() {
    if (_lookupCard && _lookupUnit) Aim();
}

void StageTutorial::Aim() const {
    The<TutorialController>().SetStartPosition(_lookupCard->Position());
    The<TutorialController>().SetFinishPosition(_lookupUnit->Position());
}

void StageTutorial::CardDestroyedHandler() {
    if (_lookupCard) _lookupCard->HideHighlight();
    _lookupCard = nullptr;
    The<TutorialController>().Hide();
}

Card* StageTutorial::PickCard() const {
    std::vector<Ref<Card>> candidates = The<CardsSystem>().CurrentCards();
    // Kinds are compared by address: a card stays only if its GetType gives the very object that
    // the target's gives.
    std::erase_if(candidates, [this](const Card* card) { return &card->GetType() != &_targetCard->GetType(); });
    return ArrayEx::GetRandom(candidates);
}

Unit* StageTutorial::PickUnit() const {
    if (_targetOwner != Owner::Player && _targetOwner != Owner::Enemy) return nullptr;
    return ArrayEx::GetRandom(The<UnitsSystem>().UnitsOf(_targetOwner));
}

}  // namespace Brackwater
