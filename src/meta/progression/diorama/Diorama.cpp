/*
 * Builds up a scene one building at a time from a count of coins. LoadData has to come first: it
 * makes a building current and replays a total without effects, after which Upgrade adds single
 * coins. Both go through the building's SetCurrentValue, whose finished event comes back to
 * BuildingFinishedHandler, and that moves on to the next building. The dissolve mask follows the
 * height of the current building, and _isUpgradeable tells callers when it can take a coin.
 */
#include "meta/progression/diorama/Diorama.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/model/Model.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/ModelRenderer.h"
#include "meta/progression/diorama/DioramaEffects.h"
#include "meta/progression/diorama/SetupCheck.h"

namespace Brackwater {
namespace {

constexpr float TurnSeconds = 1;
constexpr float DragDegreesPerScreenHeight = 1792;  // a degree a pixel on the reference screen, 1792 high
constexpr float DragResponse = 5000;                // per second; a frame that takes no time turns nothing
constexpr int OutlineBands = 4;                     // slices of its height, each as wide as the widest thing in it
constexpr int OutlineCorners = 12;                  // of the polygon round each slice, which holds its circle

}  // namespace

void Diorama::OnCreate() {
    // Empty slots go before anything counts or indexes the list: the loops dereference its
    // entries, and BuildingsCount decides which building is the last.
    std::erase_if(_buildings, [](const Ref<DioramaBuilding>& building) { return !building; });
    for (DioramaBuilding* building : _buildings) {
        building->OnBuildingFinished.Add(this, &Diorama::BuildingFinishedHandler);
    }
}

void Diorama::Start() {
    if (!_origin) return A::Warning(NotSetOn("Origin", *this));
    if (!_maskController) return A::Warning(NotSetOn("Mask controller", *this));
    if (!_buildProgressFX || !_buildFinishedFX) return A::Warning(NotSetOn("Some of the FX", *this));
    if (_buildings.empty()) A::Warning(NotSetOn("Diorama buildings", *this));
}

void Diorama::Update() {
    if (!_isRotatable || !_origin || !Input::PointerIsHeld()) return;
    // Dividing by the height makes a drag turn the diorama equally far on any resolution: 10
    // pixels on a screen 896 high are 20 degrees.
    const float movement = Input::Touches().front().delta.x / Screen::Size().y * DragDegreesPerScreenHeight;
    const float degrees = -movement * Clamp01(Time::Delta() * DragResponse);
    _origin->SetLocalRotation(_origin->LocalRotation() * AngleAxis(degrees, Axis::Up));
}

void Diorama::SetMaskController(DissolveMask* mask) {
    _maskController = mask;
}

void Diorama::LoadData(int currentValue) {
    if (_buildings.empty()) return;
    _isTweensEnabled = false;
    BeginBuilding(0);
    int remaining = std::max(currentValue, 0);
    // A building that reaches its target caps its value and, through the handler, makes the next
    // one current before SetCurrentValue returns, so the loop and _currentBuilding advance
    // together. With targets of 100 and 50, a value of 130 gives the first building 100 and the
    // second 30.
    for (DioramaBuilding* building : _buildings) {
        building->SetCurrentValue(remaining);
        remaining -= building->CurrentValue();
        if (remaining <= 0) break;
    }
    UpdateMask();
    _isTweensEnabled = true;
    OpenForCoins();
}

void Diorama::Complete() {
    for (DioramaBuilding* building : _buildings) building->ShowLayout(false).ShowDissolve(false).ShowFinal(true);
}

void Diorama::Upgrade() {
    if (!_currentBuilding || _currentBuilding->IsFinished()) return;
    _currentBuilding->PlayScaleTween();
    UpdateMask();
    if (_buildProgressFX) _buildProgressFX->SetHeight(_currentBuilding->CurrentDissolveOffset()).Play();
    // This comes last because the coin that finishes a building makes the next one current inside
    // this call, while the lines above must act on the building that got the coin.
    _currentBuilding->SetCurrentValue(_currentBuilding->CurrentValue() + 1);
}

// Works from the targets alone, so the diorama need not be loaded. With targets of 100 and 50, 120
// coins leave 20 for the second building, which then lacks 30; 150 coins give -1.
int Diorama::GetRemainingCoins(int currentValue) const {
    int remaining = std::max(currentValue, 0);
    for (const DioramaBuilding* building : _buildings) {
        if (building->TargetValue() > remaining) return building->TargetValue() - remaining;
        remaining -= building->TargetValue();
    }
    return -1;
}

// Every model below the origin counts, built or not, so that the outline stays the same while the diorama grows.
const std::vector<Vec3>& Diorama::Outline() {
    if (!_outline.empty() || !_origin) return _outline;
    const Vec3 axis = _origin->Position();
    std::vector<Vec2> reaches;  // the distance from the axis that it turns about, and the height
    for (const ModelRenderer* renderer : _origin->GetComponentsInChildren<ModelRenderer>(Include::Inactive)) {
        if (!renderer->model) continue;
        const Mat4 toWorld = renderer->GetObject().WorldMatrix();
        for (const Vertex& vertex : renderer->model->GetMesh().vertices) {
            const Vec3 point = Vec3(toWorld * Vec4(vertex.position, 1)) - axis;
            reaches.emplace_back(glm::length(Vec2(point.x, point.z)), point.y);
        }
    }
    if (reaches.empty()) return _outline;

    float low = reaches.front().y, high = low;
    for (const Vec2& reach : reaches) low = std::min(low, reach.y), high = std::max(high, reach.y);
    const float slice = std::max(high - low, 1e-3f) / OutlineBands;
    std::array<float, OutlineBands> radii{};
    for (const Vec2& reach : reaches) {
        // The topmost vertex would fall just past the last band, hence the clamp: for heights from
        // 0 to 8 a slice is 2 high, and 8 / 2 gives 4, which becomes 3.
        const int band = std::clamp(int((reach.y - low) / slice), 0, OutlineBands - 1);
        radii[band] = std::max(radii[band], reach.x);
    }

    // The points are relative to the diorama's own position, so the cached list stays valid when
    // the diorama is moved.
    const Vec3 center = axis - Position();
    // A polygon with its corners on the circle would cut inside it between them. Moving the
    // corners out by 1 / cos(15 degrees), about 1.035, makes the sides touch the circle instead.
    const float corner = 1 / std::cos(glm::pi<float>() / OutlineCorners);
    for (int band = 0; band < OutlineBands; ++band) {
        for (const float height : {low + slice * float(band), low + slice * float(band + 1)}) {
            for (int i = 0; i < OutlineCorners; ++i) {
                const float angle = glm::two_pi<float>() * float(i) / OutlineCorners;
                _outline.push_back(center + Vec3(std::cos(angle), 0, std::sin(angle)) * radii[band] * corner +
                                   Vec3(0, height, 0));
            }
        }
    }
    return _outline;
}

void Diorama::RotateTowardsCurrentBuilding(bool immediate) {
    if (_currentBuilding) RotateTo(_currentBuilding->TargetRotation(), immediate);
}

void Diorama::BeginBuilding(int index) {
    _currentBuildingIndex = index;
    _currentBuilding = _buildings[index];
    _currentBuilding->ShowLayout(true).ShowDissolve(true).ShowFinal(false);
    UpdateMask();
}

void Diorama::BuildingFinishedHandler(DioramaBuilding& building) {
    if (&building != _currentBuilding.Get()) return;
    _isUpgradeable = false;
    if (_isTweensEnabled) {
        building.PlayBounceTween();
        if (_buildFinishedFX) {
            _buildFinishedFX->SetPosition(building.GetObject().LocalPosition()).SetRadius(building.FXRadius()).Play();
        }
    }
    building.ShowLayout(false).ShowDissolve(false).ShowFinal(true);
    if (_currentBuildingIndex + 1 == BuildingsCount()) return OnDioramaCompleted();

    BeginBuilding(_currentBuildingIndex + 1);
    // This is the building's own OnComplete, which runs when the bounce that follows the jump has
    // ended, so coins are let in again about a second later. During a replay there is no jump, and
    // LoadData opens the diorama itself.
    if (_isTweensEnabled) _currentBuilding->PlayJumpTween().OnComplete({this, &Diorama::OpenForCoins});
    OnBuildingFinished();
}

void Diorama::OpenForCoins() {
    _isUpgradeable = true;
    if (!_buildProgressFX) return;
    _buildProgressFX->SetPosition(_currentBuilding->GetObject().LocalPosition())
        .SetRadius(_currentBuilding->FXRadius())
        .SetHeight(_currentBuilding->CurrentDissolveOffset());
}

void Diorama::UpdateMask() {
    if (_maskController) _maskController->offset = _currentBuilding->CurrentDissolveOffset();
}

void Diorama::RotateTo(float degrees, bool immediate) {
    if (!_origin) return;
    // The angle is absolute, so whatever turn a drag has left is undone as well.
    _rotationTween = Tween::LocalRotate(this, *_origin, AngleAxis(degrees, Axis::Up), TurnSeconds);
    _rotationTween.SetEase(Ease::OutSine);
    if (immediate) _rotationTween.Complete();
}

}  // namespace Brackwater
