#pragma once

#include <memory>
#include <vector>

#include "Engine/Tween/TweenState.h"

namespace Engine {

/// Plays other tweens, its steps, each from its own moment on.
class SequenceState : public TweenState {
 public:
  void Insert(double start, std::shared_ptr<TweenState> tween);
  void Append(std::shared_ptr<TweenState> tween);

 private:
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  void Show(int loop, double time) override;
  void ShowStart() override;
  void OnEnd() override;
  /// False when a callback has ended or moved the sequence meanwhile.
  bool SeekSteps(double time);
  void RewindSteps();

  std::vector<Step> _steps;  // By start, then in the order of adding.
  int _loop = 0;
};

}  // namespace Engine
