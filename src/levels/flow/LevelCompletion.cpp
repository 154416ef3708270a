/*
 * Judges the level from the unit system's events and leads it to a win or a loss. Wiped-out foes
 * lead to WinStage, which waits for the next stage, starts the castle final or goes straight to
 * CompleteLevel; a wiped-out army leads to LoseLevel. _isLevelCompleted closes judging between
 * stages and after the end, _isWinKept records that the win is stored, and _isAbandoned blocks
 * late callbacks. Delayed steps run as routines, so Abandon can stop them.
 */
#include "levels/flow/LevelCompletion.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/cameras/CameraService.h"
#include "battle/units/spawning/SquadSpawner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/delayed/RookDelayed.h"
#include "framework/inject/RookInject.h"
#include "framework/log/A.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "levels/LevelContainer.h"
#include "levels/finals/LevelFinal.h"
#include "levels/flow/Army.h"
#include "levels/locations/LocationsSettings.h"
#include "levels/screens/gameover/GameOverController.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "levels/screens/revive/ReviveController.h"
#include "ui/overlays/health/HealthLevelController.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {
namespace {

/// A side's wipe-out can be reported several times over; a report this soon after another is the same one.
constexpr double RepeatedSignalSeconds = 1;
constexpr float FinalDelay = 0.25f;
constexpr float ConfettiDelay = 1;
constexpr float DebriefingDelay = 3;
constexpr float GameOverDelay = 1;
constexpr float ReviveDelay = 0.5f;
constexpr int MostRevivedUnits = 999;
const Vec3 FarEndOfField{0, 0, 999};

/// Puts away all that the player uses during a battle.
void HideUnusedSystems() {
    The<CardsSystem>().Reset().Hide();
    The<PredictionSystem>().SetEnabled(false);
    The<HealthLevelController>().Hide();
    The<InGameController>().ShowRestartButton(false);
    BattleOffers::Hide();
}

}  // namespace

void LevelCompletion::Start() {
    // Everything below depends on it: the camera service here and the game settings in PlaceFinal.
    RookInject::Inject(this);
    // Also makes EnemyUnitsDiedHandler ignore wipe-outs reported in the first second of the level.
    _lastFinalTime = Time::Now();
    const VirtualCamera* camera = _cameraService->GetCamera(CameraType::Gameplay);
    // Tied to the gameplay camera, so the confetti moves along with the view.
    if (confettiVFX && camera) confettiVFX->GetObject().SetParent(&camera->GetObject());
    PlaceFinal();
    AddHandlers();
}

void LevelCompletion::OnDestroy() {
    // Spawners left behind would still be listed when a later PlaceFinal searches for the farthest
    // one.
    The<UnitsSystem>().ClearSpawnerContainers();
    The<UnitsSystem>().ClearSpawners();
}

void LevelCompletion::PlaceFinal() {
    const LevelFinalsData& finals = _gameSettings->locationsSettings->levelFinalsData;
    if (!finals.CanSpawnOnLevel(Saved().displayLevelIndex)) return;

    // The spawner nearest to a point far down the field is the one farthest along it.
    const SquadSpawner* farthest = The<UnitsSystem>().GetNearestSpawner(FarEndOfField);
    if (A::Assert(!farthest, "The level has no spawner to put its final behind.", "[LevelCompletion]")) return;
    _final = finals.SpawnFinal();
    if (!_final) return;
    _final->GetObject().SetParent(&GetObject());
    // Only the z of the offset is used: a spawner at z 40 with the default offset of 8 puts the
    // final at z 48.
    _final->GetObject().SetPosition({0, 0, farthest->Position().z + finals.positionOffset.z});
}

void LevelCompletion::AddHandlers() {
    auto& units = The<UnitsSystem>();
    units.OnEnemyUnitsDied.Add(this, &LevelCompletion::EnemyUnitsDiedHandler);
    units.OnPlayerUnitsDied.Add(this, &LevelCompletion::PlayerUnitsDiedHandler);
    units.OnEnemyUnitDied.Add(this, &LevelCompletion::EnemyUnitDiedHandler);
    The<ReviveController>().OnRevive.Add(this, &LevelCompletion::ReviveHandler);
    The<ReviveController>().OnReviveCancelled.Add(this, &LevelCompletion::LoseLevel);
    The<LobbyController>().OnGameStarted.Add(this, &LevelCompletion::GameStartedHandler);
}

void LevelCompletion::Abandon() {
    _isAbandoned = true;
    // Marks the level as completed as well, so that the handlers testing only this flag stop
    // judging.
    _isLevelCompleted = true;
    StopAllRoutines();
    if (_final) _final->Abandon();
}

void LevelCompletion::ResetCompletedLevel() {
    if (_isAbandoned) return;
    _isLevelCompleted = false;
    // Enemies are checked first, so if both sides are empty the stage counts as won.
    if (The<UnitsSystem>().EnemyDamageables().empty()) {
        WinStage();
    } else if (The<UnitsSystem>().PlayerDamageables().empty()) {
        LoseLevel();
    }
}

void LevelCompletion::GameStartedHandler() {
    _playerUnitsOnStart = int(The<UnitsSystem>().PlayerUnits().size());
}

void LevelCompletion::EnemyUnitDiedHandler(const Unit& unit) {
    // Noted before the early return, so a boss that falls after the stage was judged still counts.
    if (unit.IsBoss()) _bossKilled = true;
    if (_isLevelCompleted || !The<UnitsSystem>().EnemyDamageables().empty()) return;

    // The stage is won once the registry has heard the last death out, but what is left of its hand can no longer be
    // played: it goes in this frame, once the card that took the last foe has been played out.
    RookDelayed::Call(this, 0, [this] {
        // Both conditions are tested again, because by the time this runs the stage may have been
        // won or new foes may have appeared, who have to be fought with the hand.
        if (!_isLevelCompleted && The<UnitsSystem>().EnemyDamageables().empty()) The<CardsSystem>().Reset();
    });
}

// Winning

void LevelCompletion::EnemyUnitsDiedHandler() {
    // After a report at 10.0 seconds, one at 10.4 is dropped without moving the time mark, and one
    // at 11.0 counts. Without this, a late repeat arriving after ResetCompletedLevel would win the
    // next stage too.
    if (Time::Now() - _lastFinalTime < RepeatedSignalSeconds) return;
    _lastFinalTime = Time::Now();
    if (!_isLevelCompleted) WinStage();
}

void LevelCompletion::WinStage() {
    // Set before the event is raised, so listeners already see the stage as completed and losses
    // no longer count.
    _isLevelCompleted = true;
    The<CardsSystem>().Reset();
    BattleOffers::Hide();
    OnLevelComplete();

    if (sublevelsCount > 0) {
        The<UnitsSystem>().ForgetDiedPlayerUnits();
        // With 3 stages the count goes to 1 and 2 and returns, leaving ResetCompletedLevel to
        // reopen judging; at 3 it falls through to the end of the level.
        if (++_currentSublevel < sublevelsCount) return;
    }
    if (!_final) return CompleteLevel();

    // The castle is as good as taken once anybody is left to storm it, so the level is won from this frame on.
    const auto stormers =
        std::ranges::count_if(Army::Survivors(), [](const Unit* unit) { return !unit->IsStationary(); });
    if (stormers > 0) {
        HideUnusedSystems();
        KeepWin(int(stormers));
    }
    StartRoutine(StartFinal());
}

Routine LevelCompletion::StartFinal() {
    co_await Seconds(FinalDelay);
    std::vector<Ref<Unit>> stormers;
    // Taken anew, since units may have died during the delay.
    for (Unit* unit : Army::Survivors()) {
        if (unit->IsStationary()) {
            // The death of these units cannot lose the level, because PlayerUnitsDiedHandler
            // ignores reports while _isLevelCompleted is set.
            unit->Kill(true);
        } else {
            stormers.push_back(unit);
        }
    }
    // Those who were to storm it may have fallen meanwhile; a stored win stands.
    if (stormers.empty()) co_return _isWinKept ? CompleteLevel() : LoseLevel();
    _final->PlayScenario(std::move(stormers), {this, &LevelCompletion::CompleteLevel});
}

void LevelCompletion::CompleteLevel() {
    // The final calls back here when it is done, which may be after the level was abandoned.
    if (_isAbandoned) return;
    // A repeat if WinStage has already cleared the screen for the storm; without a final, this is
    // the first time.
    HideUnusedSystems();
    // One snapshot for the stored count, the cheering and both flights, so they all speak of the
    // same units. It holds no nulls, so the loop needs no test.
    const auto survivors = Army::Survivors();
    KeepWin(int(survivors.size()));
    for (Unit* unit : survivors) unit->Victory();
    FlyDioramaCoins(survivors);
    FlyBossExp(survivors);
    StartRoutine(Celebrate());
}

Routine LevelCompletion::Celebrate() {
    co_await Seconds(ConfettiDelay);
    if (confettiVFX) confettiVFX->Play();
    // The rest of the three seconds, so the debriefing opens 3 seconds after the win, not 3 after
    // the confetti.
    co_await Seconds(DebriefingDelay - ConfettiDelay);
    ShowNewCardAndDebriefing();
    LevelContainer::Instance()->AllowCameraRotation(false);
}

// Losing

void LevelCompletion::PlayerUnitsDiedHandler() {
    // Covers units lost while storming the castle or between stages.
    if (_isLevelCompleted) return;
    The<UnitsSystem>().ClearNullDeadPlayerUnits();
    LoseLevel();
}

void LevelCompletion::LoseLevel() {
    // Tests only for an abandoned level: StartFinal calls this with _isLevelCompleted already set
    // by WinStage, so a test of that flag would swallow the loss.
    if (_isAbandoned) return;
    _isLevelCompleted = true;
    The<ReviveController>().Hide();
    HideUnusedSystems();
    StartRoutine(ShowGameOver());
}

Routine LevelCompletion::ShowGameOver() {
    co_await Seconds(GameOverDelay);
    The<GameOverController>().Show();
}

void LevelCompletion::ReviveHandler() {
    StartRoutine(ReviveUnits());
    The<ReviveController>().Hide();
}

Routine LevelCompletion::ReviveUnits() {
    co_await Seconds(ReviveDelay);
    auto& units = The<UnitsSystem>();
    // Counted after the delay, so units that die during it are included. The request stays within
    // 1 and 999: an empty list still asks for one unit, and 1200 fallen ask for 999.
    units.ReviveUnits(std::clamp(int(units.DiedPlayerUnits().size()), 1, MostRevivedUnits));
}

}  // namespace Brackwater
