#pragma once

#include "ui/kit/pattern/ScreenController.h"
#include "ui/shell/nointernet/NoInternetView.h"

namespace Brackwater {

/// Probes the network now and then, and covers the game for as long as the probe fails. Probes do not wait for each
/// other: each acts on its own answer.
class NoInternetController : public ScreenController<NoInternetView>, public IExecuteSystem {
public:
    void Execute() override;

    DESCRIBE(NoInternetController, ScreenControllerBase, PROPERTIES(_lastCheck))

private:
    void OnAdded() override;
    void Probe();
    void ProbeResultHandler(bool isConnected);

    float _checkInternetInterval = 15;  // seconds of game time
    double _lastCheck = 0;              // the game time after which the next periodic probe starts
};

}  // namespace Brackwater
