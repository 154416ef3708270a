#pragma once

#include "levels/screens/gameover/GameOverView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// What follows a lost level: the player tries it again, or skips it for a ticket or a video. Both end in the lobby.
class GameOverController : public ScreenController<GameOverView> {
public:
    /// An interstitial may come first.
    void Show() override;

    DESCRIBE(GameOverController, ScreenControllerBase)

private:
    void OnAdded() override;
    void ShowInternal();
    void SkipHandler();
    void VideoClosedHandler();
    void RestartHandler();
    void EndChoice();
    void SkipLevel();
    void RestartLevel();

    bool _wasRewarded = false;
};

}  // namespace Brackwater
