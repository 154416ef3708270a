/*
 * Both loads share `LoadBehindCover`, which abandons the running level, shows the cover, loads
 * once the cover is up and hides it when the level manager reports back. `CountAsPassed` changes
 * only the save, so to move on it must run before `LoadSaved`.
 */
#include "levels/screens/LevelChange.h"

#include "game/save/SaveSystem.h"
#include "game/startup/Game.h"
#include "game/utils/Counters.h"
#include "levels/LevelContainer.h"
#include "levels/loading/LevelManager.h"
#include "ui/shell/transition/TransitionController.h"

namespace Brackwater::LevelChange {
namespace {

constexpr float ReloadCoverDelay = 0.25f;

void LoadBehindCover(Game& game, float delay, void (*load)(LevelManager&), Action loaded) {
    if (LevelContainer* level = LevelContainer::Instance()) level->Abandon();
    auto& cover = The<TransitionController>();
    const Action uncover{&cover, [&cover, loaded] {
                             cover.Hide();
                             loaded();
                         }};
    // `uncover` is handed to the level manager before the load starts.
    cover.OnShowComplete({&game, [&game, load, uncover] { load(game.GetLevelManager().OnLoaded(uncover)); }})
        .Show(delay);
}

void LoadSavedIndex(LevelManager& levels) {
    if (Saved().levelIndex < levels.TotalLevels()) {
        levels.UnloadCurrentAndLoad(Saved().levelIndex);
        return;
    }
    // Holds the index just past the preset: with 20 levels, 21 goes back to 20. Should the preset
    // grow, play goes on at its first new level.
    Saved().levelIndex = levels.TotalLevels();
    The<SaveSystem>().Save();
    levels.UnloadCurrentAndLoadRandom();
}

}  // namespace

void CountAsPassed() {
    Saved().coinsEarned = 0;
    AddTo(Saved().levelIndex, 1);
    AddTo(Saved().displayLevelIndex, 1);
    The<SaveSystem>().Save();
}

void LoadSaved(Game& game, Action loaded) {
    LoadBehindCover(game, 0, LoadSavedIndex, std::move(loaded));
}

void Reload(Game& game, Action loaded) {
    LoadBehindCover(
        game, ReloadCoverDelay, [](LevelManager& levels) { levels.Restart(); }, std::move(loaded));
}

}  // namespace Brackwater::LevelChange
