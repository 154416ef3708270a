#pragma once

#include "engine/core/Component.h"
#include "framework/fsm/RookFsmPreset.h"

namespace Rookery::inline Fsm {

/// One state of a machine. Its object is on while it is the current one.
class RookFsmState : public Component {
public:
    virtual void Create(Object& /*owner*/) {}
    virtual void Enter() {}
    virtual void Execute() {}
    virtual void Exit() {}

    DESCRIBE(RookFsmState, Component)
};

/// A finite-state machine, built from a preset with one child object for each state. An index of -1 means none.
class RookFsmAgent : public Component {
public:
    Ref<RookFsmPreset> finiteStateMachinePreset;
    bool debugLog = false;

    int DefaultStateIndex() const { return _defaultStateIndex; }
    int CurrentStateIndex() const { return _currentStateIndex; }
    RookFsmState* CurrentState() const { return StateAt(_currentStateIndex); }

    /// A default state is entered at once.
    void AddState(RookFsmState& state, bool isDefault = false);
    bool Contains(const RookFsmState& state) const { return IndexOf(state) >= 0; }

    /// Destroys the state's object and drops its transitions. The later states move down by one.
    void RemoveState(RookFsmState& state);

    void AddTransition(int from, int to);
    bool ContainsTransition(int from, int to) const;
    void RemoveTransition(int from, int to);

    /// Follows a declared transition, or any when forced. Refused for a bad index and without a current state.
    bool PerformState(int to, bool force = false);

    void Clear();

    void OnCreate() override;
    void Update() override;

    DESCRIBE(RookFsmAgent, Component, FIELDS(finiteStateMachinePreset, debugLog),
             PROPERTIES(DefaultStateIndex, CurrentStateIndex, CurrentState))

private:
    RookFsmState* CreateState(const StateItem& item);
    RookFsmState* StateAt(int index) const;
    int IndexOf(const RookFsmState& state) const;
    const std::string& NameAt(int index) const { return StateAt(index)->GetObject().Name(); }
    void SwitchTo(int index);

    std::vector<Ref<RookFsmState>> _states;  // null for one that could not be made, so that the indices hold
    std::vector<TransitionItem> _transitions;
    int _currentStateIndex = -1;
    int _defaultStateIndex = -1;
};

}  // namespace Rookery::inline Fsm
