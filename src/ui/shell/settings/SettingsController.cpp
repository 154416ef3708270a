/*
 * Ties the settings popup to the saved settings. Opening copies the saved values into the
 * switches, and a tap changes the saved value first and the switch after it.
 */
#include "ui/shell/settings/SettingsController.h"

#include "battle/cards/hand/CardsSystem.h"
#include "engine/host/Device.h"
#include "game/save/SaveSystem.h"
#include "publisher/Services.h"
#include "ui/shell/settings/BuildVersion.h"

namespace Brackwater {
namespace {

// The setting is a reference into the saved data, so it has to be flipped before the save is
// written.
void Flip(bool& setting, SettingsToggle& toggle) {
    setting = !setting;
    toggle.SetValue(setting);
    The<SaveSystem>().Save();
}

}  // namespace

void SettingsController::OnAdded() {
    PopupController::OnAdded();
    Hook(View().EventToggleSounds, this, &SettingsController::ToggleSoundsHandler);
    Hook(View().EventToggleVibro, this, &SettingsController::ToggleVibroHandler);
    Hook(View().EventPrivacyPolicy, this, [] { Publisher::Sdk().ShowPrivacySettings(); });
}

void SettingsController::Show() {
    // Without animation, so that the popup opens with its switches already in place.
    View().toggleSounds->SetValue(Saved().enableSounds, false);
    View().toggleVibro->SetValue(Saved().enableVibro, false);
    View().SetVersion(BuildVersion::Text());
    PopupController::Show();
}

void SettingsController::Hide() {
    The<CardsSystem>().Show();
    PopupController::Hide();
}

void SettingsController::ToggleSoundsHandler(SettingsToggle& toggle) {
    Flip(Saved().enableSounds, toggle);
}

void SettingsController::ToggleVibroHandler(SettingsToggle& toggle) {
    Flip(Saved().enableVibro, toggle);
    // Flip has already inverted the setting, so this passes on the new value.
    Haptics::SetEnabled(Saved().enableVibro);
}

}  // namespace Brackwater
