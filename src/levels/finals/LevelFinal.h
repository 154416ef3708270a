#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Rigidbody;
enum class Avoidance;
}  // namespace Engine

namespace Brackwater {

class CameraService;
class Unit;

/// The scene with which some levels end: the survivors break into a castle behind the last stage. What they do inside
/// is the kind's own.
class LevelFinal : public Component {
public:
    /// Only the first call counts. The callback runs when the scene is over.
    void PlayScenario(std::vector<Ref<Unit>> units, Action callback);

    /// Blows the gate open, once. The template wires it to a trigger.
    void ExplodeDoor();

    /// Stops the scene where it is, without its callback.
    void Abandon() { StopAllRoutines(); }

    void Start() override;

    DESCRIBE(LevelFinal, Component,
             FIELDS(_finalUnitsPoint, _topPoint, _doors, _doorExplosionPoint, _delayBeforeDoorExplosion,
                    _doorExplosionForce, _delayBeforeUnitsMoveInside, _delayBeforeComplete),
             PROPERTIES(_isScenarioStarted, _isDoorExploded), METHODS(ExplodeDoor), INJECT(_cameraService))

protected:
    /// Begins by awaiting `Open`, and ends by calling the callback or handing it on.
    virtual Routine Scenario(Action callback) = 0;
    virtual void ShowDoorExplosion() = 0;

    /// Frames the army, the castle and these units of its own, forms one squad and waits until it is time to go in.
    Routine Open(std::vector<Ref<Unit>> defenders);

    /// Sends the living units into the yard. The callback runs when the first of them is there.
    Routine WalkInside(Avoidance avoidance, Action arrived = {});
    std::vector<Ref<Unit>> LivingUnits() const;

    float _delayBeforeComplete = 1;

private:
    Routine DoorExplosion();

    Ref<Object> _finalUnitsPoint;
    Ref<Object> _topPoint;  // the highest point that the camera keeps in view
    std::vector<Ref<Rigidbody>> _doors;
    Ref<Object> _doorExplosionPoint;
    float _delayBeforeDoorExplosion = 0;
    float _doorExplosionForce = 3000;
    float _delayBeforeUnitsMoveInside = 0.5f;
    Ref<CameraService> _cameraService;

    std::vector<Ref<Unit>> _units;
    bool _isScenarioStarted = false;
    bool _isDoorExploded = false;
};

}  // namespace Brackwater
