#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// One behaviour of a state machine's owner, as a component below the owner's states root. The base
/// of each family of states adds `Init(Ref<Owner>, std::shared_ptr<OwnerModel>)`.
template <class TStateType>
class BaseState : public Component {
 public:
  using StateType = TStateType;

  virtual StateType State() const { return StateType::None; }
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}
  /// The state being left may refuse a change.
  virtual bool CanTransitionTo(StateType /*next*/) const { return true; }
};

/// The state machine of the game loop, the enemies, the allies and the drone.
template <class TState>
class StateMachine {
 public:
  using StateType = typename TState::StateType;

  /// Registers and initialises the states, then enters the first. Later calls do nothing.
  /// Throws when two states have the same type.
  template <class TOwner, class TModel>
  void Init(TOwner* owner, const std::shared_ptr<TModel>& model, StateType initial,
            const std::vector<Ref<TState>>& states) {
    if (std::exchange(_isInitialized, true)) return;
    for (const Ref<TState>& state : states) {
      if (Find(state->State())) Fail("two states of type", state->State());
      _stateList.push_back(state);
      state->Init(owner, model);
    }
    ChangeState(initial);
  }

  /// Ignored before `Init`, for the current type, and when the current state refuses. Throws for a
  /// type without a state. `OnEnter` comes last, so a state may move on from inside it.
  void ChangeState(StateType next) {
    if (!_isInitialized) return;
    const Ref<TState> current = _currentState.Value();
    if (current && (current->State() == next || !current->CanTransitionTo(next))) return;
    const Ref<TState> state = Require(next);

    if (current) current->OnExit();
    _currentState.Set(state);
    state->OnEnter();
  }

  /// Enters a state without leaving the current one, to which `ReturnTo` can later go back.
  void Interrupt(StateType next) {
    const Ref<TState> state = Require(next);
    _currentState.Set(state);
    state->OnEnter();
  }

  /// Leaves the current state for one that goes on where it was: it is not entered again.
  void ReturnTo(StateType interrupted) {
    const Ref<TState> state = Require(interrupted);
    _currentState.Value()->OnExit();
    _currentState.Set(state);
  }

  void OnUpdate() {
    if (TState* current = _currentState.Value().Get()) current->OnUpdate();
  }

  const ReadOnlyProperty<Ref<TState>>& CurrentState() const { return _currentState; }
  /// `None` without a current state.
  StateType CurrentType() const {
    const TState* current = _currentState.Value().Get();
    return current ? current->State() : StateType::None;
  }
  bool IsInitialized() const { return _isInitialized; }

  /// The first registered state that is a `T`.
  template <class T>
  Ref<T> GetState() const {
    for (const Ref<TState>& state : _stateList) {
      if (Ref<T> match = state.template As<T>()) return match;
    }
    return nullptr;
  }

 private:
  Ref<TState> Find(StateType type) const {
    const auto found = std::ranges::find_if(
        _stateList, [type](const Ref<TState>& state) { return state && state->State() == type; });
    return found == _stateList.end() ? nullptr : *found;
  }

  Ref<TState> Require(StateType type) const {
    const Ref<TState> state = Find(type);
    if (!state) Fail("no state of type", type);
    return state;
  }

  [[noreturn]] static void Fail(std::string_view problem, StateType type) {
    throw std::logic_error(fmt::format("a state machine has {} {}", problem, EnumName(type)));
  }

  Property<Ref<TState>> _currentState;
  std::vector<Ref<TState>> _stateList;
  bool _isInitialized = false;
};

}  // namespace Ravelin::InGame
