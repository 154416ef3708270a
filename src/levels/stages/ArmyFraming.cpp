/*
 * Turns the layout of the battle's screen into a framing limit for the camera. LateUpdate refills
 * the target group, then asks FreeBand for the band. FreeBand starts from the whole screen, 0 to 1
 * on both axes, and lets the hand, the offers and the top bars push its edges inward. When no band
 * is left, the camera keeps the limits it was last given.
 */
#include "levels/stages/ArmyFraming.h"

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/ui/input/UICamera.h"
#include "framework/core/RookEngine.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "ui/kit/screen/UISpace.h"

namespace Brackwater {
namespace {

/// In shares of the screen, from the bottom left.
Vec2 ShareOf(Vec3 uiPoint) {
    return UICamera::WorldToScreenPoint(uiPoint) / Screen::Size();
}

std::optional<Rect> Covered(Object& tree) {
    const std::optional<Rect> pixels = CoveredOnScreen(tree);
    if (!pixels) return std::nullopt;
    return Rect{pixels->min / Screen::Size(), pixels->max / Screen::Size()};
}

}  // namespace

std::optional<Rect> ArmyFraming::FreeBand() const {
    const Vec2 uiSize = UISize();
    // The margin is divided by this size further down, so a UI without extent gives no band.
    if (uiSize.x <= 0 || uiSize.y <= 0) return std::nullopt;
    Rect band{Vec2(0), Vec2(1)};

    const CardsView& hand = The<CardsSystem>().View();
    if (hand.Active() && hand.GetDeckPositionKind() == DeckPositionKind::Game) {
        if (const std::optional<float> top = hand.RestingTop()) band.min.y = ShareOf(Vec3(0, *top, 0)).y;
    }

    // An offer stands at one side, and the army between them.
    for (Object* offer : {&The<InGameRVAddUnitController>().View().btnAddUnit->GetObject(),
                          &The<InGameRVCardController>().View().btnFreeCard->GetObject()}) {
        const std::optional<Rect> covered = Covered(*offer);
        if (!covered) continue;
        // The offer's centre decides which edge gives way: one that covers 0.8 to 0.95 of the
        // width is centred at 0.875 and brings the right edge in to 0.8.
        if (covered->Center().x < 0.5f) {
            band.min.x = std::max(band.min.x, covered->max.x);
        } else {
            band.max.x = std::min(band.max.x, covered->min.x);
        }
    }

    for (const SlidingBar* bar : The<InGameController>().View().TopBars()) {
        if (!bar) continue;
        if (const std::optional<Rect> covered = Covered(bar->GetObject()))
            band.max.y = std::min(band.max.y, covered->min.y);
    }

    // Turns UI units into shares: a margin of 24 on a UI 1200 wide takes 0.02 off each side.
    const Vec2 clear = Vec2(margin) / uiSize;
    band = {band.min + clear, band.max - clear};
    if (band.IsEmpty()) return std::nullopt;
    return band;
}

void ArmyFraming::LateUpdate() {
    auto* camera = GetComponent<VirtualCamera>();
    auto* group = GetComponent<TargetGroup>();
    if (!camera || !group) return;

    // Emptied first, so that units no longer in the army drop out without a removal of their own.
    group->Clear();
    for (Unit* unit : The<UnitsSystem>().PlayerUnits()) group->Add(unit->GetObject());
    if (const std::optional<Rect> band = FreeBand()) {
        camera->framing.screenLimit = band->Size();
        camera->framing.limitPosition = band->Center();
    }
}

}  // namespace Brackwater
