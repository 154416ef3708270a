#pragma once

#include "ui/kit/pattern/PopupController.h"
#include "ui/shell/settings/SettingsView.h"

namespace Brackwater {

/// The settings popup. Every choice is saved at once.
class SettingsController : public PopupController<SettingsView> {
public:
    void Show() override;
    void Hide() override;

    DESCRIBE(SettingsController, ScreenControllerBase)

private:
    void OnAdded() override;
    void ToggleSoundsHandler(SettingsToggle& toggle);
    void ToggleVibroHandler(SettingsToggle& toggle);
};

}  // namespace Brackwater
