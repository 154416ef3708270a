#pragma once

#include "framework/core/Singleton.h"
#include "meta/progression/diorama/Diorama.h"

namespace Brackwater {

/// Holds the dioramas in a row, and slides the row so that one of them is in front of the camera. The current diorama
/// is the one being built; the focused one is the one in view.
class DioramaContainer : public Singleton<DioramaContainer> {
public:
    Event<> OnCurrentDioramaBuildingFinished;
    Event<> OnCurrentDioramaCompleted;

    Diorama* CurrentDiorama() const { return _currentDiorama; }
    Diorama* FocusedDiorama() const { return _focusedDiorama; }
    int DioramasCount() const { return int(_currentDioramas.size()); }

    /// The nearest index that a diorama has; a save may come from a version that had more.
    int ClampIndex(int index) const { return std::max(0, std::min(index, DioramasCount() - 1)); }

    void Initialize(const std::vector<Ref<Diorama>>& templates, DissolveMask& mask);
    void LoadData(int dioramaIndex, int currentValue);

    void Show();
    void Hide();

    void FocusOnDiorama(int index, bool immediate);
    void FocusOnCurrentDiorama();
    void PickPreviousDiorama() { Browse(-1); }
    void PickNextDiorama() { Browse(1); }
    void MoveToNextDiorama();

    /// Whether the saved diorama coins can finish the building whose turn it is.
    bool CheckHasEnoughCoins() const;

    void OnDisable() override;

    DESCRIBE(DioramaContainer, Component, FIELDS(_verticalOffset, _horizontalOffset),
             PROPERTIES(_currentDiorama, _focusedDiorama, _currentIndex, _currentMovementIndex, _currentDioramas))

private:
    void SetCurrentDiorama(int index);
    void Frame(Diorama& diorama, Vec3 restingPlace) const;
    void Browse(int step);
    void AddHandlers();
    void RemoveHandlers();

    float _verticalOffset = 10;    // of the row, along the forward axis
    float _horizontalOffset = 20;  // between neighbours

    std::vector<Ref<Diorama>> _currentDioramas;
    std::vector<Vec3> _offsetData;  // the slot of each
    Ref<Diorama> _currentDiorama;
    Ref<Diorama> _focusedDiorama;
    int _currentIndex = 0;
    int _currentMovementIndex = 0;
    TweenSlot _movementTween;
};

/// Creates the dioramas at start-up, and hides them until their screen opens.
class DioramaBootstrapper : public Component {
public:
    void OnCreate() override;

    DESCRIBE(DioramaBootstrapper, Component, FIELDS(_maskController, _dioramaContainer, _dioramas))

private:
    Ref<DissolveMask> _maskController;
    Ref<DioramaContainer> _dioramaContainer;
    std::vector<Ref<Diorama>> _dioramas;
};

}  // namespace Brackwater
