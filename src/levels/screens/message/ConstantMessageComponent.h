#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// A level's hint. It shows from the fight button until the last stage is won or the army is lost.
class ConstantMessageComponent : public Component {
public:
    void Show();
    void Hide();

    void Start() override;

    DESCRIBE(ConstantMessageComponent, Component, FIELDS(_messageText, _messageColor, _messageFontSize))

private:
    void StageWonHandler();

    std::string _messageText = "Message";  // a term
    Color _messageColor;
    int _messageFontSize = 100;
    int _stagesWon = 0;
};

}  // namespace Brackwater
