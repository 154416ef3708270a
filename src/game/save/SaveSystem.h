#pragma once

#include "framework/core/RookEngine.h"
#include "game/save/GameProgress.h"
#include "game/save/SaveBox.h"

namespace Brackwater {

/// Owns the one save record of the running game.
class SaveSystem : public ISystem {
public:
    /// Loaded on first use.
    Brackwater::SaveBox& SaveBox();
    void SetSaveBox(Brackwater::SaveBox record) { _saveBox = std::move(record); }

    /// Replaces the record by what is stored.
    void Load();

    /// Puts every field into the stored settings, which reach the disk at the end of the frame.
    void Save();

    const LevelProgressData* TryGetLevelProgressData(std::string_view levelId) const {
        return _gameProgress.TryGetLevelProgressData(levelId);
    }

    void AddedToEngine() override;
    void RemovedFromEngine() override { _saveBox.reset(); }

    DESCRIBE(SaveSystem, ISystem, PROPERTIES(SaveBox, _gameProgress))

private:
    GameProgress _gameProgress;
    std::optional<Brackwater::SaveBox> _saveBox;
};

/// The save record, as in `Saved().coins += 5; The<SaveSystem>().Save();`.
SaveBox& Saved();

}  // namespace Brackwater
