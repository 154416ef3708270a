#pragma once

#include "battle/cards/aiming/Ballistics.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/Systems.h"
#include "framework/entities/RookNodeList.h"

namespace Brackwater {

/// Marks where the aiming arc starts.
class FirePoint : public Component {
    DESCRIBE(FirePoint, Component)
};

/// Marks the object that stands where the arc lands.
class Crosshair : public Component {
    DESCRIBE(Crosshair, Component)
};

struct LineNode : RookNode<LineRenderer> {};
struct FirePointNode : RookNode<FirePoint> {};
struct CrosshairNode : RookNode<Crosshair> {};

/// Aims the selected card: turns the held pointer into a point on the ground and draws the arc to it. Each level brings
/// its own line, throw point and crosshair, as entities. The throw point stands where the first stage has it, and the
/// arc starts as far on from it as the camera has moved since.
class PredictionSystem : public ISystem, public IExecuteSystem {
public:
    /// Every frame in which the held pointer is over the ground.
    Event<Vec3> OnHold;

    /// The pointer was lifted over the ground.
    Event<Vec3> OnRelease;

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsInitialized() const { return _line && _firePoint && _crosshair; }

    /// The pointer went up in this frame, or is held.
    static bool IsRelease();
    static bool IsHold();

    /// How many pixels above the pointer the aim is taken, so that a finger does not hide it.
    static float TouchOffsetInPixels();

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    DESCRIBE(PredictionSystem, ISystem, PROPERTIES(Enabled, _isPathShowing, _currentHitPoint))

private:
    void Aim();
    void DrawPath(Vec3 start, Vec3 direction, const Ballistics::Flight& flight, float step);
    void ShowPath(bool isShowing);

    Ref<LineRenderer> _line;
    Ref<Object> _firePoint;
    Ref<Object> _crosshair;
    Vec3 _currentHitPoint;
    bool _isEnabled = false;
    bool _isPathShowing = false;
};

}  // namespace Brackwater
