#include "Platform/Sandbox/SandboxReviewPrompt.h"

#include <utility>

#include "Platform/Sandbox/EventLog.h"

namespace Platform {

void SandboxReviewPrompt::RequestFlow(Engine::Callback<bool> onDone) {
  _responder.Answer(_script.request, [this, onDone](bool succeeded) {
    _isRequested = succeeded;
    onDone(succeeded);
  });
}

void SandboxReviewPrompt::LaunchFlow(Engine::Callback<bool> onDone) {
  if (!std::exchange(_isRequested, false)) {
    _responder.Later([onDone] { onDone(false); });
    return;
  }
  _responder.Answer(_script.launch, [this, onDone](bool succeeded) {
    if (succeeded) _log.Append("review", "launched");
    onDone(succeeded);
  });
}

}  // namespace Platform
