#pragma once

#include <string>

#include "ui/kit/pattern/FadingView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// One line of text over the battle.
class ConstantMessageView : public FadingView {
public:
    Ref<UILabel> lblMessage;

    DESCRIBE(ConstantMessageView, FadingView, FIELDS(lblMessage))
};

/// Shows the message that a level keeps on the screen during its battle.
class ConstantMessageController : public ScreenController<ConstantMessageView> {
public:
    void SetText(std::string text) { View().lblMessage->SetText(std::move(text)); }
    void SetColor(Color color) { View().lblMessage->color = color; }
    void SetFontSize(int size) { View().lblMessage->fontSize = float(size); }

    DESCRIBE(ConstantMessageController, ScreenControllerBase)
};

}  // namespace Brackwater
