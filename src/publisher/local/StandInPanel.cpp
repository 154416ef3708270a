/*
 * Shows one panel at a time and waits for its answer. Ask makes the panel from a template, stops
 * the game's time and polls each frame until a button or the countdown has answered, then restores
 * the time and destroys the panel. Callers share one Ref per launch, so a request waits while
 * another's panel is up.
 */
#include "publisher/local/StandInPanel.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace Publisher {

using namespace Engine;

namespace {

constexpr float PressedScale = 0.94f;

}  // namespace

Object* CreateOverlay(std::string_view path) {
    const UIRoot* root = Scenes::FindComponent<UIRoot>();
    if (!root) return nullptr;
    if (const Object* original = Resources::Load(path)) return &Instantiate(*original, &root->GetObject());
    Log::Error("The publisher's template {} is missing.", path);
    return nullptr;
}

void StandInButton::OnPress(bool isDown) {
    GetObject().SetLocalScale(isDown ? PressedScale : 1);
}

void StandInButton::OnClick() {
    if (auto* panel = GetComponentInParent<StandInPanel>()) panel->Answer(confirms);
}

Routine StandInPanel::Ask(std::string path, std::string detail, bool& isConfirmed) {
    Ref<StandInPanel>& panel = PerLaunch<Ref<StandInPanel>>();
    do {
        co_await NextFrame();
    } while (panel);

    isConfirmed = false;
    if (const Object* object = CreateOverlay(path)) panel = object->GetComponent<StandInPanel>();
    if (!panel) co_return;
    if (panel->lblDetail && !detail.empty()) panel->lblDetail->SetText(std::move(detail));
    panel->Update();

    // The former scale is put back rather than 1, so a pause set by the game survives the panel.
    const float timeScale = Time::Scale();
    Time::SetScale(0);
    while (panel && !panel->_answer) co_await NextFrame();
    Time::SetScale(timeScale);

    // If the panel was destroyed from elsewhere, isConfirmed stays false.
    if (!panel) co_return;
    isConfirmed = *panel->_answer;
    panel->GetObject().Destroy();
}

void StandInPanel::Update() {
    // Without a positive time there is no countdown, and only a button answers.
    if (seconds <= 0) return;
    _elapsed += Time::UnscaledDelta();
    // Rounded up: with 5 seconds and 1.2 elapsed the label shows 4, and the bar is filled to 0.76.
    if (lblCountdown) lblCountdown->SetText(std::to_string(CeilToInt(seconds - _elapsed)));
    if (sprProgress) sprProgress->SetFillAmount(1 - _elapsed / seconds);
    if (_elapsed >= seconds) Answer(true);
}

}  // namespace Publisher
