/*
 * Gathers the clicks of the popup's children into events of the view, so that a listener can hook
 * them in one place.
 */
#pragma once

#include "ui/kit/pattern/PopupView.h"
#include "ui/shell/settings/SettingsToggle.h"

namespace Brackwater {

/// The switches for sounds and vibration, the privacy button and the version.
class SettingsView : public PopupView {
public:
    Event<> EventPrivacyPolicy;
    Event<SettingsToggle&> EventToggleSounds;
    Event<SettingsToggle&> EventToggleVibro;

    Ref<UILabel> lblVersion;
    Ref<UIButtonTrigger> btnPrivacyPolicy;
    Ref<SettingsToggle> toggleSounds;
    Ref<SettingsToggle> toggleVibro;

    void SetVersion(std::string version) { lblVersion->SetText(std::move(version)); }

    void OnCreate() override {
        PopupView::OnCreate();
        Forward(*btnPrivacyPolicy, EventPrivacyPolicy);
        // The event hands on the switch that was tapped, and the listener needs it to show the new
        // value, because the switch does not change by its own tap.
        Forward(toggleSounds->EventChange, EventToggleSounds);
        Forward(toggleVibro->EventChange, EventToggleVibro);
    }

    DESCRIBE(SettingsView, PopupView, FIELDS(lblVersion, btnPrivacyPolicy, toggleSounds, toggleVibro))
};

}  // namespace Brackwater
