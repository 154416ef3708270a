#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "meta/progression/diorama/DioramaBuilding.h"

namespace Engine {
class DissolveMask;
}

namespace Brackwater {

class Card;
class DioramaBuildFinishedFX;
class DioramaBuildProgressFX;

/// A little scene whose buildings are built in their order, coin by coin. It keeps nothing between launches: it is told
/// how many coins were spent on it, and replays them.
class Diorama : public Component {
public:
    Event<> OnBuildingFinished;
    Event<> OnDioramaCompleted;  // in place of the other, for the last building

    /// The last one once all are finished. Null before `LoadData`, and for a diorama without buildings.
    DioramaBuilding* CurrentBuilding() const { return _currentBuilding; }
    int CurrentBuildingIndex() const { return _currentBuildingIndex; }
    int BuildingsCount() const { return int(_buildings.size()); }
    bool IsUpgradeable() const { return _isUpgradeable; }
    Card* CardReward() const { return _cardReward; }
    Color SkyboxColor() const { return _skyboxColor; }
    Color FogColor() const { return _fogColor; }

    DissolveMask* MaskController() const { return _maskController; }
    void SetMaskController(DissolveMask* mask);

    void LoadData(int currentValue);

    /// Shows every building finished.
    void Complete();

    /// Builds with one coin.
    void Upgrade();

    /// What the first unfinished building lacks when that many coins have been spent; -1 when all are finished.
    int GetRemainingCoins(int currentValue) const;

    /// Points round all that it shows and turns, from its own place, in the world's axes: however it is turned, a
    /// camera that keeps them in view shows it whole.
    const std::vector<Vec3>& Outline();

    void RotateTowardsCurrentBuilding(bool immediate);
    void ResetRotation(bool immediate) { RotateTo(0, immediate); }
    void SetDragRotationState(bool state) { _isRotatable = state; }

    void OnCreate() override;
    void Start() override;
    void Update() override;

    DESCRIBE(Diorama, Component,
             FIELDS(_origin, _buildProgressFX, _buildFinishedFX, _buildings, _cardReward, _skyboxColor, _fogColor),
             PROPERTIES(_currentBuilding, CurrentBuildingIndex, IsUpgradeable, _isRotatable))

private:
    void BeginBuilding(int index);
    void BuildingFinishedHandler(DioramaBuilding& building);
    void OpenForCoins();
    void UpdateMask();
    void RotateTo(float degrees, bool immediate);

    Ref<Object> _origin;  // what it turns about
    Ref<DioramaBuildProgressFX> _buildProgressFX;
    Ref<DioramaBuildFinishedFX> _buildFinishedFX;
    std::vector<Ref<DioramaBuilding>> _buildings;
    Ref<Card> _cardReward;
    Color _skyboxColor;
    Color _fogColor;

    Ref<DissolveMask> _maskController;
    Ref<DioramaBuilding> _currentBuilding;
    int _currentBuildingIndex = 0;
    std::vector<Vec3> _outline;  // made on first use
    TweenSlot _rotationTween;
    bool _isTweensEnabled = false;  // off during a replay
    bool _isUpgradeable = false;
    bool _isRotatable = false;
};

}  // namespace Brackwater
