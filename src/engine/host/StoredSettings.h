#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The persistent key-value store. All that a frame changed is committed as one transaction at the end of that frame,
/// so there is nothing to flush, and a payment and its goods are stored together or not at all.
namespace Engine::StoredSettings {

/// A key that is absent, or holds a value of another type, gives the fallback. An integer beyond the range of an int is
/// damage: it is read as the nearest int, with a warning, and stored so.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Raised at the end of every frame, just before its commit: what listeners store is part of the same transaction.
Event<>& OnBeforeCommit();

/// Raised when changes have been written.
Event<>& OnCommitted();

/// Raised at the first of a run of writes that fail.
Event<>& OnCommitFailed();

/// For the `World`. A write that fails is logged as an error, and its changes are kept and tried again.
void Commit();

}  // namespace Engine::StoredSettings
