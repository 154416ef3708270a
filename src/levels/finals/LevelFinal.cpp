#include "levels/finals/LevelFinal.h"

#include "battle/units/Unit.h"
#include "battle/units/cameras/CameraService.h"
#include "battle/units/hazards/Trap.h"
#include "engine/physics/Rigidbody.h"
#include "framework/inject/RookInject.h"
#include "levels/flow/Army.h"
#include "ui/overlays/health/HealthLevelController.h"

namespace Brackwater {
namespace {

constexpr float DoorExplosionRadius = 10;

/// A unit that starts to walk switches its avoidance off, so it is set only once all have started.
constexpr float AvoidanceDelay = 0.125f;

/// The fight is over. No trap on the field may still hold back a soldier that it slowed, or slow one on the way to the
/// gate, so that the army walks in at its own speed as it does in every final.
void SpendTraps(Object& level) {
    for (Trap* trap : level.GetComponentsInChildren<Trap>(Include::Inactive)) trap->Spend();
}

}  // namespace

void LevelFinal::Start() {
    RookInject::Inject(this);
}

void LevelFinal::PlayScenario(std::vector<Ref<Unit>> units, Action callback) {
    if (std::exchange(_isScenarioStarted, true)) return;
    The<HealthLevelController>().Hide();
    SpendTraps(GetObject().Root());
    _units = std::move(units);
    StartRoutine(Scenario(std::move(callback)));
}

std::vector<Ref<Unit>> LevelFinal::LivingUnits() const {
    return Army::Living(_units);
}

Routine LevelFinal::Open(std::vector<Ref<Unit>> defenders) {
    if (_cameraService->CurrentCameraType() != CameraType::Group) {
        if (const auto units = LivingUnits(); !units.empty()) {
            _cameraService->InstantMove(CameraType::Group, units.front()->Position());
        }
        co_await NextFrame();
        _cameraService->SwitchCamera(CameraType::Group);
    }
    _cameraService->ClearGroupTargets();
    for (const Unit* unit : LivingUnits()) _cameraService->AddTargetToGroup(unit->GetObject());
    for (const Unit* unit : defenders) {
        if (unit) _cameraService->AddTargetToGroup(unit->GetObject());
    }
    if (_topPoint) _cameraService->AddTargetToGroup(*_topPoint);

    Army::MergeSquads(LivingUnits());
    co_await Seconds(_delayBeforeUnitsMoveInside);
}

Routine LevelFinal::WalkInside(Avoidance avoidance, Action arrived) {
    const Vec3 yard = _finalUnitsPoint ? _finalUnitsPoint->Position() : Position();
    for (Unit* unit : LivingUnits()) {
        unit->DisableAggro();
        unit->MoveUsingSquadOffset(yard, std::exchange(arrived, {}));
    }
    co_await Seconds(AvoidanceDelay);
    for (Unit* unit : LivingUnits()) unit->SetObstacleAvoidanceType(avoidance);
}

void LevelFinal::ExplodeDoor() {
    if (!std::exchange(_isDoorExploded, true)) StartRoutine(DoorExplosion());
}

Routine LevelFinal::DoorExplosion() {
    co_await Seconds(_delayBeforeDoorExplosion);
    ShowDoorExplosion();
    const Vec3 origin = _doorExplosionPoint ? _doorExplosionPoint->Position() : Position();
    for (Rigidbody* door : _doors) {
        if (!door) continue;
        door->isKinematic = false;
        door->AddExplosionForce(_doorExplosionForce, origin, DoorExplosionRadius);
    }
}

}  // namespace Brackwater
