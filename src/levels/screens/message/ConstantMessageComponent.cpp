/*
 * Ties a level's hint to the signals of its battle: the start of the game shows it, and the loss
 * of the player's units or the last completed stage hides it. The text and its look are written to
 * the shared message controller on each showing, so they replace whatever it held before.
 */
#include "levels/screens/message/ConstantMessageComponent.h"

#include "battle/units/UnitsSystem.h"
#include "engine/text/Localization.h"
#include "levels/LevelContainer.h"
#include "levels/flow/LevelCompletion.h"
#include "levels/screens/message/ConstantMessageController.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater {

void ConstantMessageComponent::Start() {
    The<LobbyController>().OnGameStarted.Add(this, &ConstantMessageComponent::Show);
    The<UnitsSystem>().OnPlayerUnitsDied.Add(this, &ConstantMessageComponent::Hide);

    // Not the units' own signal, which can come several times for one stage.
    const LevelContainer* level = LevelContainer::Instance();
    if (level && level->levelCompletion) {
        level->levelCompletion->OnLevelComplete.Add(this, &ConstantMessageComponent::StageWonHandler);
    }
}

void ConstantMessageComponent::Show() {
    auto& message = The<ConstantMessageController>();
    message.SetText(Localization::Translate(_messageText));
    message.SetColor(_messageColor);
    message.SetFontSize(_messageFontSize);
    message.Show();
}

void ConstantMessageComponent::Hide() {
    The<ConstantMessageController>().Hide();
}

void ConstantMessageComponent::StageWonHandler() {
    // The count goes up before the test. With three stages the first two completions give 1 and 2
    // and leave the hint up, and the third hides it.
    if (++_stagesWon >= LevelContainer::Instance()->StagesCount()) Hide();
}

}  // namespace Brackwater
