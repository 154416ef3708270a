/*
 * Decides at which level the collection opens: the remote value is returned, and the local asset's
 * value is only compared with it for the log.
 */
#include "game/settings/GameSettings.h"

#include "framework/log/A.h"
#include "game/remote/RemoteConfigsLoader.h"

namespace Brackwater {

int CollectionUnlockLevelIndex(std::string_view sender) {
    const int level = Remote().CollectionUnlockLevel.LevelIndex;
    if (level != GameSettings::Instance()->gameplaySettings->levelToShowCardCollection) {
        A::Verbose("Local levelToShowCardCollection variable differs from remote config, using remote value...",
                   sender);
    }
    return level;
}

}  // namespace Brackwater
