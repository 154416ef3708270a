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
    int Calls(std::string_view text) { return Occurrences("publisher", text); }

    /// How often the log has said the text since the launch.
    int Logged(std::string_view text) { return Occurrences("log", text); }

private:
    int Occurrences(std::string_view query, std::string_view text) {
        const std::string answer = driver.Query(query).value_or("");
        int count = 0;
        for (size_t at = answer.find(text); at != std::string::npos; at = answer.find(text, at + 1)) ++count;
        return count;
    }
};

}  // namespace Brackwater
