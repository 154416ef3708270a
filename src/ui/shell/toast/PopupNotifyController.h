#pragma once

#include <string>

#include "ui/kit/pattern/ScreenController.h"
#include "ui/shell/toast/PopupNotifyView.h"

namespace Brackwater {

/// The toast: a short message that nobody has to hide. One runs at a time; a request meanwhile only changes its text.
class PopupNotifyController : public ScreenController<PopupNotifyView> {
public:
    PopupNotifyController& SetDescription(std::string text);

    using ScreenController::Show;
    void Show(Vec3 start, Vec3 finish) { View().Show(start, finish); }
    void Hide() override {}

    DESCRIBE(PopupNotifyController, ScreenControllerBase)

private:
    void OnAdded() override;
};

enum class ToastPlace {
    Low,     // from (0, -300) to (0, -200)
    Middle,  // the toast's default: from (0, -100) to the centre
};

/// Shows a text that is already localised.
void ShowToast(std::string text, ToastPlace place = ToastPlace::Low);

}  // namespace Brackwater
