#pragma once

#include "support/GameTest.h"

namespace Brackwater {

/// The real game, from its lobby on.
class ScreenTest : public GameTest {
protected:
    /// `setup` is script lines for the save and the remote values.
    void OpenLobby(std::string_view setup = {}) {
        Play(setup);
        driver.Launch();
        AwaitLobby();
    }

    void AwaitLobby() { Play("until LobbyController.IsShown == true\nuntil visible(TransitionView) == false\nwait 1"); }

    void StartLevel(std::string_view setup = {}) {
        OpenLobby(setup);
        Play("tap LobbyView.btnStart\nwait 1");
    }

    /// How often the publisher has heard the text since the launch.
    int Calls(std::string_view text) {
        const std::string calls = driver.Query("publisher").value_or("");
        int count = 0;
        for (size_t at = calls.find(text); at != std::string::npos; at = calls.find(text, at + 1)) ++count;
        return count;
    }
};

}  // namespace Brackwater
