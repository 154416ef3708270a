#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/reflect/Enum.h"
#include "framework/Namespaces.h"

namespace Engine {
class NavAgent;
class Object;
}  // namespace Engine

namespace Brackwater {

class IDamageable;
class Unit;
class UnitBrain;

enum class StateType { Idle, SquadFollow, MeleeAttack, Conquer, Move, RangedAttack, BowAttack };
DESCRIBE_ENUM(StateType, Idle, SquadFollow, MeleeAttack, Conquer, Move, RangedAttack, BowAttack)

enum class StateEvent { Enter, Update, Exit };

/// One state of a unit's brain.
class State {
public:
    virtual ~State() = default;

    StateType Type() const { return _type; }
    StateEvent CurrentEvent() const { return _currentEvent; }
    State* NextState() const { return _nextState.get(); }

    /// The next step runs only this state's `Exit`; a later request replaces an earlier one.
    void SetNextState(std::unique_ptr<State> next);

    /// Runs one frame. Gives the state that takes over, or null to go on.
    std::unique_ptr<State> Process();

    /// Null unless this is an attack.
    virtual IDamageable* Target() const { return nullptr; }

protected:
    State(UnitBrain& brain, StateType type) : _brain(brain), _type(type) {}

    /// False asks to be entered again in the next frame.
    virtual bool Enter() = 0;
    virtual void Update() {}

    /// Also runs for a state that was replaced before it was entered.
    virtual void Exit() {}

    Unit& GetUnit() const;
    NavAgent& Agent() const;

    /// False when the agent is off the navigation mesh, and has been warped on to it instead.
    bool WalkTo(Vec3 point) const;

    /// Within a tenth of a unit, on the ground.
    bool IsAt(Vec3 point) const;

    /// One frame of a turn that is over half a second after `_lookTime` was 0.
    void TurnTowards(Object& object, Vec3 direction);

    UnitBrain& _brain;
    float _lookTime = 0;

private:
    StateType _type;
    StateEvent _currentEvent = StateEvent::Enter;
    std::unique_ptr<State> _nextState;
};

}  // namespace Brackwater
