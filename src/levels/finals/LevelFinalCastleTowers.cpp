/*
 * Runs the towers finale as a chain of routines. Scenario wakes the towers, sends the army in, and
 * hands over to CastleMassacre, Withdraw and GrantBoosters in that order. The fight itself is
 * driven by events: HandleUnitEntered readies each arriving unit and ends the wait, and
 * HandleTowerDamaged turns lost health into progress and won boosters. _grantedBoostersCount says
 * how many are won, _paidBoostersCount how many are dealt, and PayBoosters closes the gap between
 * them.
 */
#include "levels/finals/LevelFinalCastleTowers.h"

#include "battle/units/Unit.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/RookEngine.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "levels/finals/CastleParts.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/collection/boosters/BoostersController.h"

namespace Brackwater {
namespace {

// Counted from the return of WalkInside, so an army that never reaches the trigger cannot hold up
// the level.
constexpr double LongestApproachSeconds = 15;
constexpr float CountdownDelay = 1;
constexpr float WithdrawSeconds = 1;

/// Longer than on the field, so that several rows can strike a tower.
constexpr float MeleeRangeInside = 5;

}  // namespace

// A choice counts only until PayBoosters has dealt its slot; boosters already dealt stay as they
// are.
void LevelFinalCastleTowers::SetBoosters(Ref<BaseBooster> first, Ref<BaseBooster> second, Ref<BaseBooster> third) {
    _firstBooster = first;
    _secondBooster = second;
    _thirdBooster = third;
}

void LevelFinalCastleTowers::PayBoosters() {
    const Ref<BaseBooster> chosen[] = {_firstBooster, _secondBooster, _thirdBooster};
    // Repeated calls are harmless, since each index is dealt once. With 1 granted and 0 paid,
    // index 0 is dealt; a second call does nothing until a threshold raises the grant to 2, and
    // then only index 1 is dealt.
    for (; _paidBoostersCount < _grantedBoostersCount; ++_paidBoostersCount) {
        const size_t index = size_t(_paidBoostersCount);
        const Ref<BaseBooster> booster =
            index < std::size(chosen) && chosen[index] ? chosen[index] : Catalogue().GetRandomBooster();
        std::ranges::move(BoostersController::AddUnopened({booster}), std::back_inserter(_paidBoosters));
    }
}

Routine LevelFinalCastleTowers::Scenario(Action callback) {
    // HandleUnitEntered strikes units off this list, so it must be filled before the trigger is
    // listened to.
    _unitsOutsideCastle = LivingUnits();
    SetTowersActive(true);
    co_await Open(_towers);
    // The total is the fixed base for progress. The current value must be set too, because the
    // loop in CastleMassacre stops at zero.
    _totalTowersHealth = _currentTowersHealth = TowersHealth();

    // Subscribed before the walk, so that the first unit through the gate is not missed. Without a
    // trigger, only the deadline or the loss of the army ends the wait below.
    if (_castlePassEvent) _castlePassEvent->OnUnitEntered.Add(this, &LevelFinalCastleTowers::HandleUnitEntered);
    co_await WalkInside(Avoidance::High);
    const double deadline = Time::Now() + LongestApproachSeconds;
    co_await Until([=, this] { return _isMassacreStarted || LivingUnits().empty() || Time::Now() > deadline; });

    co_await CastleMassacre();
    co_await Withdraw();
    co_await Seconds(_delayBeforeComplete);
    GrantBoosters(std::move(callback));
}

void LevelFinalCastleTowers::ShowDoorExplosion() {
    if (_doorExplosionFX) _doorExplosionFX->Play();
}

void LevelFinalCastleTowers::SetTowersActive(bool isActive) {
    for (const Unit* tower : _towers) {
        if (tower) tower->GetObject().SetActive(isActive);
    }
}

float LevelFinalCastleTowers::TowersHealth() const {
    float health = 0;
    for (const Unit* tower : _towers) health += tower ? tower->CurrentHP() : 0;
    return health;
}

void LevelFinalCastleTowers::HandleUnitEntered(Unit& unit) {
    // Anything that is not a listed unit, or has already come in, is ignored, so a unit crossing
    // the trigger twice is readied once.
    if (std::erase(_unitsOutsideCastle, &unit) == 0) return;
    unit.EnableAggro();
    unit.SetMeleeAttackRange(MeleeRangeInside);
    _isMassacreStarted = true;
}

Routine LevelFinalCastleTowers::CastleMassacre() {
    for (Unit* tower : _towers) {
        if (tower) tower->OnDamageTaken.Add(this, &LevelFinalCastleTowers::HandleTowerDamaged);
    }
    auto& inGame = The<InGameController>();
    inGame.SetLevelFinalProgressBarValue(0, true);
    inGame.SetLevelFinalSecondBoosterState(false);
    inGame.SetLevelFinalThirdBoosterState(false);
    co_await Seconds(CountdownDelay);

    inGame.ShowLevelFinalProgressBar(true, false);
    inGame.ShowLevelFinalCountdownTimer(true, false);
    // Rounded up to match the loop below: a length of 4.5 shows 5, and the loop also waits five
    // times, leaving 3.5, 2.5, 1.5, 0.5 and -0.5.
    inGame.StartLevelFinalCountdownTimer(CeilToInt(_eventLength));
    float timer = _eventLength;
    do {
        co_await Seconds(1);
    } while (--timer > 0 && _currentTowersHealth > 0);
    _isMassacreStarted = false;
}

Routine LevelFinalCastleTowers::Withdraw() {
    // Units that enter from now on are no longer found in the list, so they neither turn
    // aggressive nor set _isMassacreStarted again.
    _unitsOutsideCastle.clear();
    auto& inGame = The<InGameController>();
    co_await WalkInside(Avoidance::High);
    inGame.StopLevelFinalCountdownTimer();  // not sooner: it has yet to show its last tick
    co_await Seconds(WithdrawSeconds);

    // Only now, after the walk and the pause, so hits that land during the withdrawal still count
    // towards boosters.
    for (Unit* tower : _towers) {
        if (tower) tower->OnDamageTaken.Remove(this);
    }
    inGame.ShowLevelFinalProgressBar(false, false);
    inGame.ShowLevelFinalCountdownTimer(false, false);
    for (ParticleSystem* effect : _levelCompletedFX) {
        if (effect) effect->Play();
    }
}

void LevelFinalCastleTowers::HandleTowerDamaged() {
    // Summed afresh instead of subtracting the hit, so damage done before the handler was attached
    // is included as well.
    _currentTowersHealth = TowersHealth();
    // With a total of 400 and 180 left, progress is 0.55, past the default second threshold of
    // 0.5. A total of zero counts as fully destroyed and avoids the division.
    const float progress = _totalTowersHealth > 0 ? 1 - _currentTowersHealth / _totalTowersHealth : 1;
    auto& inGame = The<InGameController>();
    inGame.SetLevelFinalProgressBarValue(progress, true);

    if (_grantedBoostersCount <= 1 && progress >= _secondBoosterThreshold) {
        _grantedBoostersCount = 2;
        inGame.SetLevelFinalSecondBoosterState(true);
    } else if (_grantedBoostersCount <= 2 && progress >= _thirdBoosterThreshold) {
        _grantedBoostersCount = 3;
        inGame.SetLevelFinalThirdBoosterState(true);
    }
    PayBoosters();
}

void LevelFinalCastleTowers::GrantBoosters(Action callback) {
    // Covers a storm in which no tower was hit, where the first booster may not have been dealt
    // yet. The list is emptied as it is handed over, so the same boosters are not shown twice.
    PayBoosters();
    The<BoostersController>().ShowBoosters(std::exchange(_paidBoosters, {})).OnHided(std::move(callback)).Show();
}

}  // namespace Brackwater
