/*
 * Runs one web request as a routine and reports whether it succeeded.
 */
#include "ui/shell/nointernet/Connectivity.h"

#include "engine/host/WebRequest.h"
#include "game/settings/LoadSettings.h"

namespace Brackwater {

Routine ProbeConnection(Callback<bool> onResult) {
    const std::string& address = LoadSettings<ConnectivitySettings>("[Connectivity]").probeAddress;
    std::optional<WebRequest> request;
    if (!address.empty()) request.emplace(address);
    do {
        // Waits one frame even without a request, so the callback does not run before the routine
        // first yields.
        co_await NextFrame();
    } while (request && !request->IsDone());
    onResult(!request || !request->HasError());
}

}  // namespace Brackwater
