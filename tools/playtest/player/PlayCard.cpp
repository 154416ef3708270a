#include "playtest/player/PlayCard.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/squads/UnitsSquad.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Paths.h"

namespace Playtest {
namespace {

using namespace Brackwater;

/// Enough for a physics step to find the units under the aim, and for them to be lit.
constexpr int AimingFrames = 4;

bool IsInHand(const Card* card) {
    const auto& hand = The<CardsSystem>().CurrentCards();
    return card && std::ranges::find(hand, card) != hand.end();
}

/// Holds the card with the finger where `finger` says, frame by frame. False when the card left the hand before the
/// finger could take it.
bool Drag(Driver& driver, int index, const std::function<Vec2()>& finger, Finger afterwards) {
    const Vec2 start = driver.Locate(fmt::format("CardsSystem.CurrentCards[{}]", index));
    const Ref<Card> card = The<CardsSystem>().CurrentCards()[index];

    driver.Press(start);
    if (The<CardsSystem>().SelectedCard() != card) driver.Move(start + Vec2(0, Screen::Size().y / 4));
    if (!IsInHand(card) || The<CardsSystem>().SelectedCard() != card) {
        driver.Release();
        if (!IsInHand(card)) return false;
        throw Failure("card {} could not be picked up", index);
    }

    // The camera or the target may be moving.
    for (int frame = 0; frame < AimingFrames && Camera::Main(); ++frame) driver.Move(finger());
    if (afterwards == Finger::LetsGo) driver.Release();
    return true;
}

Vec2 PixelOf(Vec3 groundPoint) {
    return Camera::Main()->WorldToScreenPoint(Flat(groundPoint));
}

/// The finger goes wherever the aim then lands on the target, since the game may take the aim above the finger.
bool Aim(Driver& driver, int index, const std::function<Vec3()>& target, Finger afterwards) {
    return Drag(
        driver, index, [&] { return PixelOf(target()) - Vec2(0, PredictionSystem::TouchOffsetInPixels()); },
        afterwards);
}

/// Where the squad's living members stand, on average; the unit alone when it has no squad.
Vec3 MiddleOf(const Unit& unit) {
    if (!unit.GetUnitsSquad()) return Flat(unit.Position());
    Vec3 sum(0);
    int count = 0;
    for (const Unit* member : unit.GetUnitsSquad()->Units()) {
        if (!member || member->IsDead()) continue;
        sum += Flat(member->Position());
        ++count;
    }
    return count > 0 ? sum / float(count) : Flat(unit.Position());
}

}  // namespace

bool PlayCard(Driver& driver, int index, Vec3 groundPoint, Finger finger) {
    return Aim(
        driver, index, [=] { return groundPoint; }, finger);
}

bool PlayCardOnSide(Driver& driver, int index, Owner side, Finger finger) {
    driver.RequireRunning();
    const auto& units = side == Owner::Player ? The<UnitsSystem>().PlayerUnits() : The<UnitsSystem>().EnemyUnits();
    if (units.empty()) throw Failure("that side has no unit");

    return Aim(
        driver, index,
        [unit = units.front(), place = units.front()->Position()] { return unit ? unit->Position() : place; }, finger);
}

bool PlayCardOnSquad(Driver& driver, int index, std::string_view unitPath, Finger finger) {
    driver.RequireRunning();
    Engine::Object* object = ObjectOf(Resolve(unitPath));
    const Ref<Unit> unit = object ? object->GetComponent<Unit>() : nullptr;
    if (!unit) throw Failure("`{}` is no unit", unitPath);

    return Drag(
        driver, index, [unit, place = MiddleOf(*unit)] { return PixelOf(unit ? MiddleOf(*unit) : place); }, finger);
}

}  // namespace Playtest
