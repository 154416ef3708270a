/*
 * Answers what cards ask about the units they were dropped on, and spawns the tips that explain a
 * refusal. The tests for one kind of target go through `AreAllOfKind`, while stationary and boss
 * units are asked directly. Every tip goes through `ShowTip`, which places it by `TipPoint`,
 * starting from the point that `TipOffset` shares.
 */
#include "battle/cards/CardHelpers.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater::CardHelpers {
namespace {

using Localization::Translate;

struct TipPlace {
    Vec3 point{0, 0, 10};
};

// True for an empty list, so a caller that needs a target tests for one first, as `Card::Use`
// does.
bool AreAllOfKind(const Targets& units, UnitKind kind) {
    return std::ranges::all_of(units, [kind](const Unit* unit) { return unit->GetUnitKind() == kind; });
}

/// The shared point, unless the camera has left it behind on an earlier stage: then the ground in mid-screen.
Vec3 TipPoint() {
    const Camera* camera = Camera::Main();
    if (!camera) return TipOffset();
    const Vec3 seen = camera->WorldToViewportPoint(TipOffset());
    // In the viewport y runs from 0 at the bottom to 1 at the top, and z is the distance in front
    // of the camera. A point that is out of view only sideways still counts as seen.
    if (seen.z > 0 && seen.y > 0 && seen.y < 1) return TipOffset();

    // On a screen of 1080 by 1920 the ray passes through pixel (540, 960).
    const Ray middle = camera->ScreenPointToRay(Vec2(Screen::Width(), Screen::Height()) / 2.0f);
    const auto ground = Physics::Raycast(middle, camera->farClip, Layer::Ground);
    return ground ? ground->point : TipOffset();
}

void ShowTip(const std::string& text) {
    The<FlyingLabelsController>().SpawnLabel(text, TipPoint(), LabelKind::Tip);
}

}  // namespace

bool CheckPlayerHasSuitableUnits() {
    for (const Unit* unit : The<UnitsSystem>().PlayerUnits()) {
        if (unit->GetUnitKind() == UnitKind::Unit) return true;
    }
    return false;
}

bool IsPlayerTargetsDino(const Targets& units) {
    return AreAllOfKind(units, UnitKind::Dinosaur);
}

bool IsPlayerTargetsChicken(const Targets& units) {
    return AreAllOfKind(units, UnitKind::Chicken);
}

bool IsPlayerTargetsSpider(const Targets& units) {
    return AreAllOfKind(units, UnitKind::Spider);
}

bool IsPlayerTargetsCannon(const Targets& units) {
    return AreAllOfKind(units, UnitKind::Cannon);
}

bool IsPlayerTargetsMosquito(const Targets& units) {
    return AreAllOfKind(units, UnitKind::Mosquito);
}

bool IsPlayerTargetsCharmedUnit(const Targets& units) {
    return AreAllOfKind(units, UnitKind::Charmed);
}

bool IsPlayerTargetsStaticUnit(const Targets& units) {
    return std::ranges::all_of(units, &Unit::IsStationary);
}

bool IsPlayerTargetsBoss(const Targets& units) {
    return std::ranges::all_of(units, &Unit::IsBoss);
}

Vec3 MiddleOf(const Targets& units) {
    Vec3 sum(0);
    for (const Unit* unit : units) sum += unit->Position();
    // The sum of no units is returned as it is, since there is no count to divide by. Units at x =
    // 2 and x = 6 give x = 4.
    return units.empty() ? sum : sum / float(units.size());
}

// This is the shared point itself, so writing to it moves the place of later tips.
Vec3& TipOffset() {
    return PerLaunch<TipPlace>().point;
}

void ShowAimTip() {
    ShowTip(Translate("flyingLabels_cardHelpers_dragToUnit"));
}

void ShowAimTip(const Card& card) {
    // A card that takes neither side gets this tip too, since enemies are tested first.
    if (!card.IsAffectingEnemyUnits()) return ShowTip(Translate("flyingLabels_cardHelpers_dragToOwnUnit"));
    if (!card.IsAffectingPlayerUnits()) return ShowTip(Translate("flyingLabels_cardHelpers_dragToEnemy"));
    ShowAimTip();
}

void ShowEmptySpaceTip() {
    ShowTip(Translate("flyingLabels_cardHelpers_dragToEmptySpace"));
}

void ShowDragToHumanUnitTip() {
    ShowTip(Translate("flyingLabels_cardHelpers_dragToHuman"));
}

void ShowCardWasEatenTip() {
    ShowTip(Translate("flyingLabels_cardHelpers_eaten"));
}

void ShowMergeCardTip(int minUnitsCount) {
    ShowTip(fmt::format("{} {} {}!", Translate("flyingLabels_cardHelpers_selectAtLeast"), minUnitsCount,
                        Translate("flyingLabels_cardHelpers_units")));
}

}  // namespace Brackwater::CardHelpers
