#pragma once

#include "InGame/Character/Ally/State/BaseAllyState.h"
#include "InGame/Character/Stroll.h"

namespace Ravelin::InGame {

/// Inert and shielded: the state of the dead.
class AllyStateNone final : public BaseAllyState {
 public:
  void OnEnter() override;
  void OnExit() override;
};

/// Stands still.
class AllyStateIdle final : public BaseAllyState {
 public:
  AllyStateType State() const override { return AllyStateType::Idle; }
};

/// Heads for the model's target position.
class AllyStrollState : public BaseAllyState {
 public:
  void Describe(Fields& fields) override { _stroll.Describe(fields); }
  void OnUpdate() override;

 private:
  virtual void OnArrived() = 0;

  Stroll _stroll;
};

/// Walks to its lane at the nearest point of the road.
class AllyStateGoToRoad final : public AllyStrollState {
 public:
  AllyStateType State() const override { return AllyStateType::GoToRoad; }
  void OnEnter() override;

 private:
  void OnArrived() override;
};

/// Walks to a point, each time at a pace of its own.
class AllyStateWalkToPoint final : public AllyStrollState {
 public:
  AllyStateType State() const override { return AllyStateType::WalkToPoint; }
  void OnEnter() override;

  /// The ally is already idle, so a listener may send it straight on.
  Subject<> OnReached;

 private:
  void OnArrived() override;
};

/// Follows its lane to the road's end, where the ally vanishes.
class AllyStateWalkOnRoad final : public BaseAllyState {
 public:
  AllyStateType State() const override { return AllyStateType::WalkOnRoad; }
  void OnEnter() override;
  void OnExit() override;

 private:
  Scope _whileWalking;
};

}  // namespace Ravelin::InGame
