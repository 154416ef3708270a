#include "playtest/player/Autoplay.h"

#include <fmt/ranges.h>

#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/UnitsSystem.h"
#include "engine/core/Time.h"
#include "framework/core/RookEngine.h"
#include "game/save/SaveSystem.h"
#include "levels/LevelContainer.h"
#include "levels/flow/FightChecker.h"
#include "levels/flow/LevelCompletion.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/player/Menus.h"
#include "playtest/player/PlayCard.h"
#include "playtest/player/Tactics.h"
#include "playtest/player/Touchable.h"

namespace Playtest {
namespace {

using namespace Brackwater;

constexpr int MostTries = 10;
constexpr double LongestTrySeconds = 400;
constexpr double GlanceSeconds = 0.25;

/// For the camera to arrive and the hand to settle.
constexpr double BeforeHandSeconds = 1.5;

/// For a card to leave the hand and the units to take their places.
constexpr double AfterCardSeconds = 1;

/// One level, from the lobby until its number is past and the level is gone.
class LevelPlayer {
public:
    LevelPlayer(Driver& driver, Care care, const Print& print)
        : _driver(driver), _care(care), _print(print), _random(Random::Decoration().Next()) {}

    void Play() {
        while (Saved().displayLevelIndex == _level || IsLevelEnding()) {
            if (Time::UnscaledNow() > _deadline)
                throw Failure("autoplay is stuck in level {}: {}", _level, Situation());
            Act();
            _driver.Wait(GlanceSeconds);
            WatchFight();
        }
        if (!_hasSkipped) Report("won", fmt::format("{} left standing", _survivors));
    }

private:
    void Act() {
        if (Menus::DismissPopup(_driver) || Menus::PickBonusCard(_driver)) return;
        if (_mayJoinTry) JoinRunningTry();
        if (TouchPointOf("LobbyView.btnStart")) return StartTry();
        if (TouchPointOf("GameOverView.btnRestart")) return AnswerLoss();
        if (HasHandToPlay()) return PlayHand();
        Menus::ReturnToLobby(_driver);
    }

    /// A try that was under way before autoplay began counts as the first, once nothing covers it.
    void JoinRunningTry() {
        if (TouchPointOf("LobbyView.btnStart")) {
            _mayJoinTry = false;
        } else if (TouchPointOf("InGameView.buttonsBar.btnRestart")) {
            _mayJoinTry = false;
            _isInBattle = true;
            _tries = 1;
        }
    }

    void StartTry() {
        if (Menus::PrepareForBattle(_driver) || !Menus::TryTap(_driver, "LobbyView.btnStart")) return;
        if (!_driver.Until([] { return !TouchPointOf("LobbyView.btnStart"); }, 1)) return;
        if (++_tries > MostTries) throw Failure("autoplay did not win level {} in {} tries", _level, MostTries);
        _isInBattle = true;
        _fightSeconds.clear();
        _deadline = Time::UnscaledNow() + LongestTrySeconds;
    }

    void AnswerLoss() {
        if (_isInBattle) Report("lost", fmt::format("{} foes left", The<UnitsSystem>().EnemyUnits().size()));
        _isInBattle = _mayJoinTry = false;
        _hasSkipped = _care == Care::Careless;
        Menus::TryTap(_driver, _hasSkipped ? "GameOverView.btnSkip" : "GameOverView.btnRestart");
    }

    /// A won level is passed from the frame of its win on, and its end screens follow.
    static bool IsLevelEnding() {
        const LevelContainer* level = LevelContainer::Instance();
        return level && level->levelCompletion->IsLevelCompleted();
    }

    static const LevelContainer* OpenStage() {
        const LevelContainer* level = LevelContainer::Instance();
        return level && !level->levelCompletion->IsLevelCompleted() ? level : nullptr;
    }

    void WatchFight() {
        const bool wasFighting = std::exchange(_isFighting, OpenStage() && OpenStage()->fightChecker->IsFightStarted());
        if (!_isFighting) return;
        if (!wasFighting || _fightSeconds.empty()) _fightSeconds.push_back(0);
        _fightSeconds.back() += GlanceSeconds;
        _survivors = The<UnitsSystem>().PlayerUnits().size();
    }

    void Report(std::string_view outcome, std::string_view rest) const {
        // A careless try can be lost before its first fight begins.
        const std::string fighting =
            _fightSeconds.empty() ? "no" : fmt::format("{:.0f} s of", fmt::join(_fightSeconds, " + "));
        _print(fmt::format("level {}: {} at try {}, {} fighting, {}", _level, outcome, _tries, fighting, rest));
    }

    bool HasHandToPlay() const {
        return _isInBattle && OpenStage() && !OpenStage()->cardsSpawner->IsDealing() &&
               TouchPointOf("CardsSystem.CurrentCards[0]");
    }

    void PlayHand() {
        _driver.Wait(BeforeHandSeconds);
        while (HasHandToPlay()) {
            if (PlayOneCard()) continue;
            _isInBattle = !Menus::TryTap(_driver, "InGameView.buttonsBar.btnRestart");
            if (!_isInBattle) _print(fmt::format("level {}: restarted, since no card can be played", _level));
            return;
        }
    }

    /// False when every move is refused.
    bool PlayOneCard() {
        const auto hand = The<CardsSystem>().CurrentCards();
        for (const CardMove& move : _care == Care::Careless ? CarelessMoves(_random) : SensibleMoves()) {
            // A card that leaves the hand under the finger, as its stage is won, is refused; the hand has changed.
            if (PlayCard(_driver, move.index, move.point)) _driver.Wait(AfterCardSeconds);
            if (The<CardsSystem>().CurrentCards() != hand) return true;
        }
        return false;
    }

    static std::string Situation() {
        const auto& units = The<UnitsSystem>();
        return fmt::format("{} cards in hand, {} units against {}, {} things to touch",
                           The<CardsSystem>().CardsInHand(), units.PlayerUnits().size(), units.EnemyUnits().size(),
                           AllTouchPoints().size());
    }

    Driver& _driver;
    const Care _care;
    const Print& _print;
    RandomStream _random;
    const int _level = Saved().displayLevelIndex;
    double _deadline = Time::UnscaledNow() + LongestTrySeconds;
    int _tries = 0;
    std::vector<double> _fightSeconds;  // of each stage of this try
    size_t _survivors = 0;
    bool _isFighting = false;
    bool _isInBattle = false;
    bool _mayJoinTry = true;
    bool _hasSkipped = false;
};

}  // namespace

void Autoplay(Driver& driver, int levels, Care care, const Print& print) {
    driver.RequireRunning();
    if (!driver.Until([] { return LevelContainer::Instance() != nullptr; })) throw Failure("no level has loaded");
    for (int played = 0; played < levels; ++played) LevelPlayer(driver, care, print).Play();
}

}  // namespace Playtest
