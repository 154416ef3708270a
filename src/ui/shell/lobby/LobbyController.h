#pragma once

#include <string>

#include "ui/kit/pattern/ScreenController.h"
#include "ui/shell/lobby/LobbyView.h"

namespace Brackwater {

/// The main screen between levels. It stands over the loaded level, and its fight button starts that level.
class LobbyController : public ScreenController<LobbyView> {
public:
    static constexpr int IndicatorsCount = 10;

    /// The last step of a level's start; the level's own components begin the battle on it.
    Event<> OnGameStarted;

    /// Neither does anything a second time.
    void Show() override;
    void Hide() override;
    bool IsShown() const { return HasHandlers(); }

    UnitUpgrade& GetUnitUpgrade() const;
    BoosterTimer& GetBoosterTimer() const;

    int CurrentLevel() const { return View().CurrentLevel(); }
    void SetCurrentLevel(int level) { View().SetCurrentLevel(level); }
    void UpdateLevelProgress();
    LobbyController& SetProgressLocationFrom(std::string spriteName);
    LobbyController& SetProgressLocationTo(std::string spriteName);

    /// A negative one is shown as 1.
    LobbyController& SetDifficulty(int difficulty);

    /// Without it the fight button is not shown at all; the settings button only stops taking touches.
    LobbyController& SetGameStartButtonInteractable(bool isInteractable);
    LobbyController& SetSettingsButtonInteractable(bool isInteractable);

    DESCRIBE(LobbyController, ScreenControllerBase, PROPERTIES(IsShown, CurrentLevel, _cheatPanelTapsCount))

private:
    void OnAdded() override;
    void StartGameHandler();
    void SettingsHandler();
    void CheatPanelHandler();

    int _cheatPanelTapsCount = 0;
    double _cheatPanelTapTimestamp = 0;  // when the present run of taps lapses
};

}  // namespace Brackwater
