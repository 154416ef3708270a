/*
 * Fills the defeat popup's two labels, passes the clicks of its two buttons out as events, and on
 * showing fades the skip button in at once and the restart button with a delay of 1.5 seconds.
 */
#include "levels/screens/gameover/GameOverView.h"

#include "ui/kit/NumberText.h"

namespace Brackwater {
namespace {

constexpr float RestartButtonDelay = 1.5f;

}  // namespace

void GameOverView::OnCreate() {
    PopupView::OnCreate();
    Forward(*btnRestart, EventRestart);
    Forward(*btnSkip, EventSkip);
}

void GameOverView::SetLevelValue(int level) {
    lblLevel->SetText(NumberedText("gameOver_level", level));
}

void GameOverView::SetEarnedCoinsValue(int coins) {
    lblEarnedCoins->SetText(fmt::format("+{}", coins));
}

void GameOverView::Show() {
    PopupView::Show();
    ShowSkipButton(true);
    ShowRestartButton(true, RestartButtonDelay);
}

}  // namespace Brackwater
