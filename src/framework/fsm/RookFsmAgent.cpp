/*
 * Builds a state machine from its preset at creation, executes the current state at each update
 * and switches between states by index. Transitions, the current state and the default state are
 * positions in `_states`, so code that moves an entry must renumber them all. States are entered
 * through `SwitchTo`, which leaves the previous one first.
 */
#include "framework/fsm/RookFsmAgent.h"

#include "engine/core/Instantiate.h"
#include "framework/extensions/ListExtension.h"
#include "framework/log/A.h"

namespace Rookery::inline Fsm {

void RookFsmAgent::OnCreate() {
    if (!finiteStateMachinePreset) {
        return A::Warning(fmt::format("RookFsmAgent `{}` have no FSM preset.", GetObject().Name()));
    }
    for (const StateItem& item : finiteStateMachinePreset->states) {
        if (RookFsmState* state = CreateState(item)) {
            // A default state is entered right here, before the later states and the transitions
            // have been added.
            AddState(*state, item.isDefault);
        } else {
            _states.emplace_back();
        }
    }
    // Must follow the states, since `AddTransition` refuses an index that has no state yet.
    for (const auto& [from, to] : finiteStateMachinePreset->transitions) AddTransition(from, to);
}

void RookFsmAgent::Update() {
    if (RookFsmState* state = CurrentState()) state->Execute();
}

RookFsmState* RookFsmAgent::CreateState(const StateItem& item) {
    const std::string preset = finiteStateMachinePreset->Name();
    if (A::Assert(!item.prefab,
                  fmt::format("RookFsmAgent `{}` have no state prefab for `{}` state!", preset, item.name))) {
        return nullptr;
    }
    Object& copy = Instantiate(*item.prefab, &GetObject());
    copy.SetName(item.name);
    auto* state = copy.GetComponent<RookFsmState>();
    A::Assert(!state, fmt::format("GameObject `{}` have no `RookFsmState` component!", item.name));
    if (state) state->Create(GetObject());
    // Switched off only after `Create`; `SwitchTo` turns the object on when the state is entered.
    copy.SetActive(false);
    return state;
}

void RookFsmAgent::AddState(RookFsmState& state, bool isDefault) {
    if (Contains(state)) {
        const std::string& name = state.GetObject().Name();
        if (debugLog) A::Warning(fmt::format("Can't to add state `{}` because it is already exists!", name));
        return;
    }
    _states.emplace_back(&state);
    if (!isDefault) return;
    // With several defaults the first keeps this index, yet each is entered as it is added, so the
    // last one ends up current.
    if (_defaultStateIndex < 0) _defaultStateIndex = IndexOf(state);
    SwitchTo(IndexOf(state));
}

void RookFsmAgent::RemoveState(RookFsmState& state) {
    const int removed = IndexOf(state);
    if (removed < 0) return;
    state.GetObject().Destroy();
    _states.erase(_states.begin() + removed);
    // Transitions of the removed state go before the renumbering, which would otherwise turn their
    // ends into -1.
    std::erase_if(_transitions, [removed](const TransitionItem& transition) {
        return transition.fromStateIndex == removed || transition.toStateIndex == removed;
    });

    const auto renumber = [removed](int& index) {
        // With state 1 of three removed, a transition from 0 to 2 becomes 0 to 1. A current index
        // of 2 becomes 1, and one of 1 becomes -1: `Update` then does nothing and `PerformState`
        // refuses, until a new default state is added.
        if (index >= removed) index = index == removed ? -1 : index - 1;
    };
    for (auto& [from, to] : _transitions) {
        renumber(from);
        renumber(to);
    }
    renumber(_currentStateIndex);
    renumber(_defaultStateIndex);
}

void RookFsmAgent::AddTransition(int from, int to) {
    if (!StateAt(from) || !StateAt(to)) {
        return A::Warning(fmt::format("Can't add transition from {} to {}: no such state.", from, to));
    }
    // A second transition of the same pair is stored all the same, and `RemoveTransition` takes
    // out one at a time.
    if (debugLog && ContainsTransition(from, to)) {
        A::Warning(fmt::format("Transition from `{}` to `{} already exists!", NameAt(from), NameAt(to)));
    }
    _transitions.push_back({from, to});
}

bool RookFsmAgent::ContainsTransition(int from, int to) const {
    return std::ranges::count(_transitions, TransitionItem{from, to}) > 0;
}

void RookFsmAgent::RemoveTransition(int from, int to) {
    const auto found = std::ranges::find(_transitions, TransitionItem{from, to});
    if (found != _transitions.end()) _transitions.erase(found);
}

bool RookFsmAgent::PerformState(int to, bool force) {
    if (!CurrentState() || !StateAt(to)) {
        A::Warning(fmt::format("Can't go from state {} to {}: no such state.", _currentStateIndex, to));
        return false;
    }
    if (!force && !ContainsTransition(_currentStateIndex, to)) {
        // `NameAt` does not test for null; the check at the top has shown that both states exist.
        const std::string& from = NameAt(_currentStateIndex);
        if (debugLog) A::Warning(fmt::format("Can't find transition from `{}` to `{}` state!", from, NameAt(to)));
        return false;
    }
    SwitchTo(to);
    return true;
}

void RookFsmAgent::Clear() {
    for (const RookFsmState* state : _states) {
        if (state) state->GetObject().Destroy();
    }
    _states.clear();
    _transitions.clear();
    _currentStateIndex = _defaultStateIndex = -1;
}

void RookFsmAgent::SwitchTo(int index) {
    // Held as a reference because `Exit` may change `_states`: if it removes state 0 on the way to
    // state 2, the target is then at 1.
    RookFsmState& next = *_states[index];
    if (RookFsmState* previous = CurrentState()) {
        previous->Exit();
        previous->GetObject().SetActive(false);
    }
    _currentStateIndex = IndexOf(next);  // Leaving may have renumbered the states.
    next.GetObject().SetActive(true);
    next.Enter();
}

RookFsmState* RookFsmAgent::StateAt(int index) const {
    // Null stands for an index out of range, for -1 and for an empty place alike, so callers need
    // one test only.
    return ListExtension::HasIndex(_states, index) ? _states[index].Get() : nullptr;
}

int RookFsmAgent::IndexOf(const RookFsmState& state) const {
    const auto found = std::ranges::find(_states, &state, &Ref<RookFsmState>::Get);
    return found != _states.end() ? static_cast<int>(found - _states.begin()) : -1;
}

}  // namespace Rookery::inline Fsm
