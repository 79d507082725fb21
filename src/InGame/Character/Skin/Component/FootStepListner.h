#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Relays the steps of a `LegsAnimator`, as the index of the leg that came down.
class FootStepListner final : public Component {
 public:
  void LegAnimatorStepEvent(int leg) { OnFootStep(leg); }
  void OnFootStep(int index) { _onFootStep.Emit(index); }
  const Subject<int>& OnFootStepEvent() const { return _onFootStep; }

 private:
  Subject<int> _onFootStep;
};

}  // namespace Ravelin::InGame
