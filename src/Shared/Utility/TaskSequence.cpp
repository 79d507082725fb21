#include "Shared/Utility/TaskSequence.h"

namespace Ravelin {

void TaskSequence::RemoveTaskAll() {
  Kill();
  _taskList.clear();
}

void TaskSequence::Play() {
  _run.Clear();
  const auto run = RunPasses().Detach();
  _run.Adopt(run);
  if (_link) Owner(*_link).Adopt(run);
  run->Resume(0);
}

void TaskSequence::Kill() {
  _run.Clear();
  if (_onCancel) _onCancel();
}

Task TaskSequence::RunPasses() {
  do {
    const auto firstFrame = Time::FrameCount();
    for (std::size_t i = 0; i < _taskList.size(); ++i) {
      const Step step = _taskList[i];  // A copy, as the step may change the list.
      co_await step();
    }
    // A loop whose steps never wait would hang the frame.
    if (_isLoop && Time::FrameCount() == firstFrame) co_await NextFrame();
  } while (_isLoop);

  if (_onComplete) _onComplete();
}

}  // namespace Ravelin
