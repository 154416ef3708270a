#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class ConnectivitySettings : public Asset {
public:
    /// Any web address that answers a plain request quickly. Without one the game counts as connected.
    std::string probeAddress;

    DESCRIBE(ConnectivitySettings, Asset, FIELDS(probeAddress))
};

/// Sends a request to the probe address and tells, on a later frame, whether it ended without an error.
Routine ProbeConnection(Callback<bool> onResult);

}  // namespace Brackwater
