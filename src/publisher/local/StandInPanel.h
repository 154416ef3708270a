#pragma once

#include <optional>
#include <string>

#include "engine/ui/input/UITouchArea.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Publisher {

/// Makes a template live under the UI root. Null when the scenes have no UI.
Engine::Object* CreateOverlay(std::string_view path);

/// A button of a stand-in panel. It works while the game's time stands still.
class StandInButton : public Engine::Component, public Engine::IPointerListener {
public:
    bool confirms = true;

    void OnPress(bool isDown) override;
    void OnClick() override;

    DESCRIBE(StandInButton, Engine::Component, FIELDS(confirms))
};

/// A screen of the publisher's that covers the game and stops its time: an ad, a purchase sheet, a notice.
class StandInPanel : public Engine::Component {
public:
    float seconds = 0;  // above 0: the panel confirms itself after this countdown
    Engine::Ref<Engine::UILabel> lblDetail;
    Engine::Ref<Engine::UILabel> lblCountdown;
    Engine::Ref<Engine::UISprite> sprProgress;
    Engine::Ref<StandInButton> btnConfirm;
    Engine::Ref<StandInButton> btnCancel;

    /// Shows the template at `path` once no other panel is open, and waits until it closes. A `detail` replaces the
    /// template's own. A panel that cannot be shown counts as cancelled.
    static Engine::Routine Ask(std::string path, std::string detail, bool& isConfirmed);

    void Answer(bool isConfirmed) { _answer = _answer.value_or(isConfirmed); }

    void Update() override;

    DESCRIBE(StandInPanel, Engine::Component,
             FIELDS(seconds, lblDetail, lblCountdown, sprProgress, btnConfirm, btnCancel))

private:
    float _elapsed = 0;
    std::optional<bool> _answer;
};

}  // namespace Publisher
