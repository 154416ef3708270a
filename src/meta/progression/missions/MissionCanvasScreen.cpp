/*
 * Shows the daily missions as rows, with a countdown to the next refresh. Initialize ties rows to
 * missions by index, Show refreshes and animates the rows in use, and each collected row makes the
 * rest close up. A row is in use while its object is active, and _isShown stays true until the
 * closing animation has ended.
 */
#include "meta/progression/missions/MissionCanvasScreen.h"

#include "engine/core/Instantiate.h"
#include "engine/text/Localization.h"
#include "framework/core/RookEngine.h"
#include "meta/progression/missions/MissionManager.h"
#include "ui/kit/widgets/UITweens.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

constexpr float RowStaggerSeconds = 0.2f;

bool IsInUse(Ref<MissionSlot> slot) {
    return slot->GetObject().IsActiveSelf();
}

}  // namespace

void MissionCanvasScreen::OnCreate() {
    _backGround->GetObject().SetActive(false);
    _container->GetObject().SetActive(false);
    _closeButton->EventClick.Add(this, &MissionCanvasScreen::SwitchNavbarToLobby);
    for (MissionSlot* slot : _slots) slot->OnCollected.Add(this, &MissionCanvasScreen::CloseUpRows);
    // An empty span hides all rows until the mission manager passes its missions.
    Initialize({});
}

void MissionCanvasScreen::Initialize(std::span<const Mission> missions) {
    for (int i = 0; i < std::ssize(_slots); ++i) {
        const bool hasMission = i < std::ssize(missions);
        _slots[i]->GetObject().SetActive(hasMission);
        if (hasMission) _slots[i]->Initialize(i);
    }
    _rows->Reposition();
    UpdateAllDone();
}

void MissionCanvasScreen::Show() {
    if (std::exchange(_isShown, true)) return;
    UpdateTimeLeft();
    _backGround->GetObject().SetActive(true);
    _container->GetObject().SetActive(true);
    _tweenScale = DoScale(*_container, Vec3(1), UIFadeSeconds).SetEase(Ease::OutBack);
    // Created anew for each showing and destroyed in HiddenHandler; the early return above keeps a
    // second one from being made.
    _clickBlocker = &Instantiate(*_clickBlockerPrefab, &GetObject());

    for (int i = 0; i < std::ssize(_slots); ++i) {
        if (!IsInUse(_slots[i])) continue;
        // Progress can have grown since the row was last filled, and nothing updates rows while
        // missions are counted.
        _slots[i]->Refresh();
        // Drops tweens left from an earlier showing or from CloseUpRows, which would compete with
        // the new one.
        Tween::KillAll(_slots[i]);
        // The delay goes by slot position: the first row starts at once, the third after 0.4 s.
        DoScale(*_slots[i], Vec3(0), Vec3(1), UIFadeSeconds).SetDelay(i * RowStaggerSeconds).SetEase(Ease::OutBack);
    }
}

void MissionCanvasScreen::Hide() {
    if (!_isShown) return;
    _backGround->GetObject().SetActive(false);
    _tweenScale = DoScale(*_container, Vec3(0), UIFadeSeconds).SetEase(Ease::InBack);
    _tweenScale.OnComplete({this, &MissionCanvasScreen::HiddenHandler});
}

void MissionCanvasScreen::HiddenHandler() {
    if (_clickBlocker) _clickBlocker->Destroy();
    _container->GetObject().SetActive(false);
    _isShown = false;
}

void MissionCanvasScreen::SwitchNavbarToLobby() {
    The<NavBarController>().SwitchInterface(NavBarTarget::Lobby);
}

void MissionCanvasScreen::Update() {
    if (_isShown) UpdateTimeLeft();
}

void MissionCanvasScreen::UpdateTimeLeft() {
    // The manager's span turns negative once the moment has passed, as the refresh waits for a
    // launch; the text then stays at zero.
    const TimeSpan left = std::max(MissionManager::Instance()->GetTimeUntilNextRefresh(), TimeSpan());
    _timeLeftText->SetText(fmt::format("{} {}:{}:{}", Localization::Translate("dailyMissions_nextMissions"),
                                       left.Hours(), left.Minutes(), left.Seconds()));
}

void MissionCanvasScreen::CloseUpRows() {
    std::vector<Vec3> before;
    // Reposition moves rows straight to their final places, so the old places must be read first
    // for the slide to start from.
    for (MissionSlot* slot : _slots) before.push_back(slot->GetObject().LocalPosition());
    _rows->Reposition();
    for (int i = 0; i < std::ssize(_slots); ++i) {
        const Vec3 after = _slots[i]->GetObject().LocalPosition();
        if (IsInUse(_slots[i]) && after != before[i])
            DoPosition(*_slots[i], before[i], after, UIFadeSeconds).SetEase(Ease::OutCubic);
    }
    UpdateAllDone();
}

void MissionCanvasScreen::UpdateAllDone() {
    _allDone->SetActive(std::ranges::none_of(_slots, IsInUse));
}

}  // namespace Brackwater
