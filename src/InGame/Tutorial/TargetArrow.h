#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Ravelin::InGame {

/// A line of arrows that runs over the ground from one thing to another, and goes when either does.
class TargetArrow final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// It begins and ends so far short of the two.
  void Init(Ref<Transform> root, Ref<Transform> target, float rootOffset, float targetOffset);
  void SetTarget(Ref<Transform> root, Ref<Transform> target);
  const Ref<Transform>& Target() const { return _target; }

 private:
  void UpdateArrow() const;

  Ref<LineRenderer> _lineRenderer;
  float _arrowSpeed = 1;
  Ref<Transform> _root;
  Ref<Transform> _target;
  float _rootOffset = 0;
  float _targetOffset = 0;
  Scope _watch;
};

}  // namespace Ravelin::InGame
