#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

class BaseBooster;
class CameraService;
class Card;
class LevelFinal;
class GameSettings;
class Unit;

/// The judge of a level. It counts the won stages, plays the castle final after the last if the level has one, pays the
/// rewards of a win, and leads on to the debriefing or the game-over screen.
///
/// The rewards are in LevelCompletionRewards.cpp.
class LevelCompletion : public Component {
public:
    /// Every won stage, the last one too.
    Event<> OnLevelComplete;

    Ref<ParticleSystem> confettiVFX;
    int sublevelsCount = -1;  // the stage switcher sets it; 0 or less for a level without stages

    /// From a won stage until the next hand, and for good once the level is over. Meanwhile losses do not count.
    bool IsLevelCompleted() const { return _isLevelCompleted; }

    /// Opens the next stage. A side that was wiped out since the last one is judged now.
    void ResetCompletedLevel();

    /// Celebrates the win, and opens the new card and the debriefing. The win is stored before, in the frame in which
    /// the last stage is won; a call on its own stores it here.
    void CompleteLevel();
    void LoseLevel();

    /// Cancels what was to follow, and judges nothing more.
    void Abandon();

    /// Grants the card that the shown level unlocks. Unless silent, shows it and then the debriefing.
    void AddNewcardsToInventory(bool silent);

    void Start() override;
    void OnDestroy() override;

    DESCRIBE(LevelCompletion, Component,
             FIELDS(confettiVFX, sublevelsCount, _firstBooster, _secondBooster, _thirdBooster),
             PROPERTIES(IsLevelCompleted, _final, _currentSublevel, _coinsLeft, _bossKilled, _isWinKept),
             INJECT(_gameSettings, _cameraService))

private:
    void PlaceFinal();
    void AddHandlers();
    void GameStartedHandler();
    void EnemyUnitDiedHandler(const Unit& unit);
    void EnemyUnitsDiedHandler();
    void PlayerUnitsDiedHandler();
    void ReviveHandler();
    void WinStage();
    Routine StartFinal();
    void KeepWin(int unitsAlive);
    Routine Celebrate();
    void ShowNewCardAndDebriefing();
    Routine ShowGameOver();
    Routine ReviveUnits();

    void CollectDioramaCoins(int unitsAlive);
    void CollectBossExp();
    void FlyDioramaCoins(const std::vector<Ref<Unit>>& survivors);
    void FlyBossExp(const std::vector<Ref<Unit>>& survivors) const;
    void CoinCollectHandler();

    Ref<BaseBooster> _firstBooster;  // what the towers final grants; a random one in place of none
    Ref<BaseBooster> _secondBooster;
    Ref<BaseBooster> _thirdBooster;
    Ref<GameSettings> _gameSettings;
    Ref<CameraService> _cameraService;

    Ref<LevelFinal> _final;
    Ref<Card> _unlockedCard;
    int _currentSublevel = 0;
    double _lastFinalTime = 0;
    int _playerUnitsOnStart = 0;
    int _coinsLeft = 0;  // icons still on their way
    int _coinsPerIcon = 1;
    int _iconsPerUnit = 0;
    int _bossExp = 0;
    bool _isWinKept = false;
    bool _isLevelCompleted = false;
    bool _isAbandoned = false;
    bool _bossKilled = false;
};

}  // namespace Brackwater
