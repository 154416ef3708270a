#pragma once

#include <span>

#include "engine/ui/layout/UILayout.h"
#include "meta/progression/missions/MissionSlot.h"
#include "publisher/SceneSingleton.h"

namespace Brackwater {

/// The missions panel, which the nav bar's Missions tab lays over the lobby.
class MissionCanvasScreen : public Publisher::SceneSingleton<MissionCanvasScreen> {
public:
    /// Gives each of the current missions a row, as far as there are rows.
    void Initialize(std::span<const Mission> missions);

    /// Ignored until a hide has played out.
    void Show();
    void Hide();

    void SwitchNavbarToLobby();

    void OnCreate() override;
    void Update() override;

    DESCRIBE(MissionCanvasScreen, Component,
             FIELDS(_container, _backGround, _rows, _slots, _timeLeftText, _allDone, _closeButton, _clickBlockerPrefab),
             PROPERTIES(_isShown))

private:
    void UpdateTimeLeft();
    /// The rows left slide up into the place of a collected one.
    void CloseUpRows();
    void UpdateAllDone();
    void HiddenHandler();

    Ref<UIWidget> _container;
    Ref<UIWidget> _backGround;
    Ref<UILayout> _rows;  // stacks the rows in use from the top
    std::vector<Ref<MissionSlot>> _slots;
    Ref<UILabel> _timeLeftText;
    Ref<Object> _allDone;  // fills the panel when no row is left
    Ref<UIButtonTrigger> _closeButton;
    Ref<Object> _clickBlockerPrefab;
    Ref<Object> _clickBlocker;
    TweenSlot _tweenScale;
    bool _isShown = false;
};

}  // namespace Brackwater
