/*
 * Lays the dioramas out at fixed slots and moves the whole row to bring one of them into view,
 * blending sky and fog on the way. _currentDioramas and _offsetData are filled together and share
 * their indexes. Building follows _currentIndex, while browsing moves only _currentMovementIndex
 * and the focus. The current diorama's events are passed on through handlers that are taken off
 * before a load and put back afterwards, so a replay is not announced as new progress.
 */
#include "meta/progression/diorama/DioramaContainer.h"

#include "battle/units/cameras/CameraService.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/Lighting.h"
#include "game/save/SaveSystem.h"
#include "meta/progression/diorama/SetupCheck.h"

namespace Brackwater {
namespace {

constexpr float FocusSeconds = 0.5f;
constexpr float MoveOnDelay = 1;

/// Blends the sky and the fog to a diorama's colours.
Tween BlendAir(Tween::Owner owner, const Diorama& diorama) {
    return Tween::Custom(owner, FocusSeconds, [sky = diorama.SkyboxColor(), fog = diorama.FogColor()] {
        // The outer function reads the colours to start from, and returns the one that blends from
        // them by weight.
        const Ref<Camera> camera = Camera::Main();
        const Color oldSky = camera ? camera->backgroundColor : sky;
        return [=, oldFog = Lighting::Current().fogColor](float weight) {
            if (camera) camera->backgroundColor = Lerp(oldSky, sky, weight);
            Lighting::Current().fogColor = Lerp(oldFog, fog, weight);
        };
    });
}

/// What the diorama cameras keep in view.
TargetGroup* FramedGroup() {
    CameraService* cameras = CameraService::Instance();
    const VirtualCamera* camera = cameras ? cameras->GetCamera(CameraType::DioramaFocus) : nullptr;
    return camera ? camera->framing.group.Get() : nullptr;
}

}  // namespace

void DioramaContainer::Initialize(const std::vector<Ref<Diorama>>& templates, DissolveMask& mask) {
    Object& row = GetObject();
    for (const Diorama* original : templates) {
        if (!original) continue;
        // The count so far serves as the index, so an empty template leaves no gap: with a spacing
        // of 20, the dioramas stand at 0, 20, 40 along the right axis.
        const Vec3 slot = row.Forward() * _verticalOffset + row.Right() * _horizontalOffset * float(DioramasCount());
        Diorama& diorama = Instantiate(*original, &row);
        diorama.SetMaskController(&mask);
        diorama.GetObject().SetPosition(slot);
        _currentDioramas.push_back(&diorama);
        _offsetData.push_back(slot);
    }
}

void DioramaContainer::LoadData(int dioramaIndex, int currentValue) {
    if (_currentDioramas.empty()) return;
    // This takes the handlers off the diorama that was current. They have to be off during the
    // load below, which raises OnBuildingFinished again for buildings that were finished long ago;
    // Show puts them back.
    SetCurrentDiorama(ClampIndex(dioramaIndex));
    for (int i = 0; i < _currentIndex; ++i) _currentDioramas[i]->Complete();
    FocusOnDiorama(_currentIndex, true);
    _currentDiorama->LoadData(currentValue);
}

void DioramaContainer::Show() {
    AddHandlers();
    GetObject().SetActive(true);
    // Switching on has brought the container's own atmosphere, whose light is wanted but whose colours are not.
    if (_focusedDiorama) BlendAir(this, *_focusedDiorama).Complete();
}

void DioramaContainer::Hide() {
    GetObject().SetActive(false);
}

void DioramaContainer::OnDisable() {
    RemoveHandlers();
    // Ends a slide, a blend or a delayed move that is still pending, so that none of them changes
    // the sky or the focus after the container is hidden.
    Tween::KillAll(this);
    for (Diorama* diorama : _currentDioramas) diorama->SetDragRotationState(false);
}

void DioramaContainer::FocusOnDiorama(int index, bool immediate) {
    if (_currentDioramas.empty()) return;
    index = ClampIndex(index);
    _focusedDiorama = _currentDioramas[index];
    // The row moves against the slot: to show the diorama whose slot is at x = 40, the row goes to
    // x = -40.
    const Vec3 target(-_offsetData[index].x, _offsetData[index].y, 0);
    const Object* row = GetObject().Parent();
    const Vec3 rowPlace = row ? row->ToWorld(target) : target;
    // The diorama keeps its distance from the row during the slide, so its final place is the
    // row's final place plus that distance. With the row at -20 and its target at -40, a diorama
    // now at 20 comes to rest at 0.
    Frame(*_focusedDiorama, rowPlace + _focusedDiorama->Position() - GetObject().Position());
    _movementTween = Tween::Sequence(this)
                         .Append(Tween::LocalMove(this, GetObject(), target, FocusSeconds).SetEase(Ease::OutSine))
                         .Join(BlendAir(this, *_focusedDiorama));
    if (immediate) _movementTween.Complete();
}

void DioramaContainer::FocusOnCurrentDiorama() {
    _currentMovementIndex = _currentIndex;
    FocusOnDiorama(_currentIndex, false);
}

void DioramaContainer::MoveToNextDiorama() {
    if (_currentIndex + 1 >= DioramasCount()) return;
    SetCurrentDiorama(_currentIndex + 1);
    // Loaded before the handlers are added, for the same reason as in LoadData.
    _currentDiorama->LoadData(0);
    AddHandlers();
    Tween::Delay(this, MoveOnDelay, [this] { FocusOnCurrentDiorama(); });
}

bool DioramaContainer::CheckHasEnoughCoins() const {
    if (_currentDioramas.empty()) return false;
    const int index = ClampIndex(Saved().currentDioramaIndex);
    int missing = _currentDioramas[index]->GetRemainingCoins(Saved().currentDioramaValue);
    // A finished diorama gives -1, and then the first building of the next one counts. After the
    // last diorama it stays -1, and the answer is false however many coins are saved.
    if (missing < 0 && index + 1 < DioramasCount()) missing = _currentDioramas[index + 1]->GetRemainingCoins(0);
    return missing >= 0 && Saved().dioramaCoins >= missing;
}

void DioramaContainer::SetCurrentDiorama(int index) {
    RemoveHandlers();
    _currentIndex = _currentMovementIndex = index;
    _currentDiorama = _currentDioramas[index];
}

// The cameras frame the diorama where the row's slide will leave it, so that they go there while it slides.
void DioramaContainer::Frame(Diorama& diorama, Vec3 restingPlace) const {
    TargetGroup* group = FramedGroup();
    if (!group) return;
    const std::vector<Vec3>& outline = diorama.Outline();
    Object& corners = group->GetObject();
    while (corners.ChildCount() < int(outline.size())) Object::Create("corner", &corners);
    // The corner objects are kept and reused. Emptying the group first leaves out corners beyond
    // the number that this outline needs.
    group->Clear();
    for (size_t i = 0; i < outline.size(); ++i) {
        Object& corner = *corners.Children()[i];
        corner.SetPosition(restingPlace + outline[i]);
        group->Add(corner, 1, 0);
    }
}

void DioramaContainer::Browse(int step) {
    if (_movementTween.IsActive() || _currentDioramas.empty()) return;
    // The count is added because % keeps the sign of a negative number: with three dioramas, a
    // step back from 0 gives (0 - 1 + 3) % 3 = 2.
    _currentMovementIndex = (_currentMovementIndex + step + DioramasCount()) % DioramasCount();
    FocusOnDiorama(_currentMovementIndex, false);
}

void DioramaContainer::AddHandlers() {
    if (!_currentDiorama) return;
    // Both Show and MoveToNextDiorama come here, so the old handlers go first; otherwise one event
    // would be passed on twice.
    RemoveHandlers();
    _currentDiorama->OnBuildingFinished.Add(this, [this] { OnCurrentDioramaBuildingFinished(); });
    _currentDiorama->OnDioramaCompleted.Add(this, [this] { OnCurrentDioramaCompleted(); });
}

void DioramaContainer::RemoveHandlers() {
    if (!_currentDiorama) return;
    _currentDiorama->OnBuildingFinished.Remove(this);
    _currentDiorama->OnDioramaCompleted.Remove(this);
}

void DioramaBootstrapper::OnCreate() {
    // A missing reference ends the set-up here and leaves the container without dioramas, in which
    // case its LoadData and FocusOnDiorama return at once.
    if (!_maskController) return A::Warning(NotSetOn("Mask Controller", *this));
    if (!_dioramaContainer) return A::Log(NotSetOn("Diorama Container", *this));
    if (_dioramas.empty()) return A::Warning(NotSetOn("Dioramas", *this));
    _dioramaContainer->Initialize(_dioramas, *_maskController);
    _dioramaContainer->Hide();
}

}  // namespace Brackwater
