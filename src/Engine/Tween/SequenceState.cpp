#include "Engine/Tween/SequenceState.h"

#include <algorithm>
#include <utility>

namespace Engine {

void SequenceState::Insert(double start, std::shared_ptr<TweenState> tween) {
  tween->BecomeStep();
  settings.duration = std::max(settings.duration, start + tween->Length());
  const auto place = std::ranges::upper_bound(_steps, start, {}, &Step::start);
  _steps.insert(place, {start, std::move(tween)});
}

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
  Insert(settings.duration, std::move(tween));
}

void SequenceState::Show(int loop, double time) {
  while (_loop < loop) {
    if (!SeekSteps(settings.duration)) return;
    RewindSteps();
    ++_loop;
  }
  SeekSteps(time);
}

void SequenceState::ShowStart() {
  _loop = 0;
  RewindSteps();
}

void SequenceState::OnEnd() {
  TweenState::OnEnd();
  for (const Step& step : std::exchange(_steps, {})) {
    step.tween->End();
  }
}

bool SequenceState::SeekSteps(double time) {
  const unsigned epoch = Epoch();
  for (size_t i = 0; i < _steps.size() && _steps[i].start <= time + Time::kTolerance; ++i) {
    const Step step = _steps[i];  // A callback may end the sequence and with it the list.
    step.tween->Seek(time - step.start);
    if (Epoch() != epoch) return false;
  }
  return true;
}

void SequenceState::RewindSteps() {
  // Backwards, so that of two steps on one value the earlier has the last word.
  for (const Step& step : std::vector(_steps.rbegin(), _steps.rend())) {
    step.tween->Rewind();
  }
}

}  // namespace Engine
