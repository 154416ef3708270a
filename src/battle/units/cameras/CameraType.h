#pragma once

#include "engine/reflect/Enum.h"

namespace Brackwater {

/// The role of a virtual camera.
enum class CameraType { Gameplay, Fight, Final, Group, DioramaOverview, DioramaFocus, Lobby };
DESCRIBE_ENUM(CameraType, Gameplay, Fight, Final, Group, DioramaOverview, DioramaFocus, Lobby)

}  // namespace Brackwater
