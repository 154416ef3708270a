#pragma once

#include "game/catalogue/DealtBooster.h"
#include "levels/finals/LevelFinal.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

class BaseBooster;
class OnTriggerEnterEvent;

/// The army storms the castle's towers against a countdown. The damage done decides whether it wins one, two or three
/// boosters.
class LevelFinalCastleTowers : public LevelFinal {
public:
    /// A random booster takes the place of one that is null.
    void SetBoosters(Ref<BaseBooster> first, Ref<BaseBooster> second, Ref<BaseBooster> third);

    /// Deals the boosters won so far and stores them as paid for, in the frame of the level's win and of each later
    /// one: a game that ends before they are opened opens them at the next launch, with the same cards.
    void PayBoosters();

    void OnCreate() override { SetTowersActive(false); }

    DESCRIBE(LevelFinalCastleTowers, LevelFinal,
             FIELDS(_castlePassEvent, _towers, _doorExplosionFX, _levelCompletedFX, _eventLength,
                    _secondBoosterThreshold, _thirdBoosterThreshold, _firstBooster, _secondBooster, _thirdBooster,
                    _grantedBoostersCount),
             PROPERTIES(_isMassacreStarted, _paidBoostersCount, _totalTowersHealth, _currentTowersHealth))

private:
    Routine Scenario(Action callback) override;
    void ShowDoorExplosion() override;
    void SetTowersActive(bool isActive);
    float TowersHealth() const;
    void HandleUnitEntered(Unit& unit);
    Routine CastleMassacre();
    Routine Withdraw();
    void HandleTowerDamaged();
    void GrantBoosters(Action callback);

    Ref<OnTriggerEnterEvent> _castlePassEvent;
    std::vector<Ref<Unit>> _towers;
    Ref<ParticleSystem> _doorExplosionFX;
    std::vector<Ref<ParticleSystem>> _levelCompletedFX;
    float _eventLength = 5;
    float _secondBoosterThreshold = 0.5f;  // the share of the towers' health that must be gone
    float _thirdBoosterThreshold = 1;
    Ref<BaseBooster> _firstBooster;
    Ref<BaseBooster> _secondBooster;
    Ref<BaseBooster> _thirdBooster;
    int _grantedBoostersCount = 1;

    std::vector<Ref<Unit>> _unitsOutsideCastle;
    int _paidBoostersCount = 0;
    std::vector<DealtBooster> _paidBoosters;  // those of them that are still to be opened here
    bool _isMassacreStarted = false;
    float _totalTowersHealth = 0;
    float _currentTowersHealth = 0;
};

}  // namespace Brackwater
