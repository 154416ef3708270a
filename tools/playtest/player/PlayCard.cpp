#include "playtest/player/PlayCard.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"

namespace Playtest {
namespace {

using namespace Brackwater;

/// Enough for a physics step to find the units under the aim, and for them to be lit.
constexpr int AimingFrames = 4;

void Drag(Driver& driver, int index, const std::function<Vec3()>& target) {
    const Vec2 start = driver.Locate(fmt::format("CardsSystem.CurrentCards[{}]", index));
    const Ref<Card> card = The<CardsSystem>().CurrentCards()[index];

    driver.Press(start);
    if (The<CardsSystem>().SelectedCard() != card) driver.Move(start + Vec2(0, Screen::Size().y / 4));
    if (!card || The<CardsSystem>().SelectedCard() != card) {
        driver.Release();
        throw Failure("card {} could not be picked up", index);
    }

    // The camera or the target may be moving.
    for (int frame = 0; frame < AimingFrames && Camera::Main(); ++frame) {
        const Vec2 pixel = Camera::Main()->WorldToScreenPoint(Flat(target()));
        driver.Move(pixel - Vec2(0, PredictionSystem::TouchOffsetInPixels()));
    }
    driver.Release();
}

}  // namespace

void PlayCard(Driver& driver, int index, Vec3 groundPoint) {
    Drag(driver, index, [=] { return groundPoint; });
}

void PlayCardOnSide(Driver& driver, int index, Owner side) {
    driver.RequireRunning();
    const auto& units = side == Owner::Player ? The<UnitsSystem>().PlayerUnits() : The<UnitsSystem>().EnemyUnits();
    if (units.empty()) throw Failure("that side has no unit");

    Drag(driver, index,
         [unit = units.front(), place = units.front()->Position()] { return unit ? unit->Position() : place; });
}

}  // namespace Playtest
