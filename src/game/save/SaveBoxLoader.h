#pragma once

#include "framework/prefs/RookPlayerPrefs.h"
#include "game/save/SaveBox.h"

/// Moves a save record between memory and the stored settings.
namespace Brackwater::SaveBoxLoader {

/// A field without a stored value keeps the one it has in `record`.
inline SaveBox Load(SaveBox record = {}) {
    RookPlayerPrefs::Deserialize(record);
    return record;
}

/// It reaches the disk at the end of the frame.
inline void Write(const SaveBox& record) {
    RookPlayerPrefs::Serialize(record);
}

}  // namespace Brackwater::SaveBoxLoader
