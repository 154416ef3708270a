#pragma once

#include "ui/kit/pattern/ScreenView.h"
#include "ui/shell/lobby/LevelProgressView.h"

namespace Brackwater {

class BoosterTimer;
class UnitUpgrade;

/// The two bars that frame the field between levels: the level's plate above, the fight button below.
class LobbyView : public ScreenView {
public:
    /// When the fight starts, the lobby and the tray behind the hand fade in less than two frames: nothing of them is
    /// seen under the rising hand after its first frame.
    static constexpr float IntoPlayFadeSeconds = 0.03f;

    Event<> EventSettings;
    Event<> EventStartGame;  // at the press, not the release
    Event<> EventCheat;

    Ref<LevelProgressView> levelProgress;
    Ref<UILabel> lblLevel;
    Ref<UILabel> lblDifficulty;
    Ref<UIButtonTrigger> btnSettings;
    Ref<UIButtonTrigger> btnStart;
    Ref<UIButtonTrigger> btnCheat;
    Ref<UnitUpgrade> unitUpgrade;
    Ref<BoosterTimer> boosterTimer;

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level);

    /// The fight button is dead until its bar has arrived.
    void Show() override;
    void Hide() override;

    /// Cuts the fade of a hide short, for the way into play.
    void FadeIntoPlay();

    void OnCreate() override;

    DESCRIBE(LobbyView, ScreenView,
             FIELDS(levelProgress, lblLevel, lblDifficulty, btnSettings, btnStart, btnCheat, unitUpgrade, boosterTimer),
             PROPERTIES(CurrentLevel))

private:
    int _currentLevel = 0;
    TweenSlot _tweenTop;
    TweenSlot _tweenBottom;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
