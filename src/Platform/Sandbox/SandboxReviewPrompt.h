#pragma once

#include "Platform/ReviewPrompt.h"
#include "Platform/Sandbox/Responder.h"

namespace Platform {

class EventLog;

/// Goes through the review flow without showing anything, as a store may too. Each launch is logged
/// under the service name "review".
class SandboxReviewPrompt final : public ReviewPrompt {
 public:
  SandboxReviewPrompt(SandboxSettings& settings, EventLog& log)
      : _script(settings.review), _log(log), _responder(settings) {}

  void RequestFlow(Engine::Callback<bool> onDone) override;
  void LaunchFlow(Engine::Callback<bool> onDone) override;

 private:
  SandboxSettings::ReviewScript& _script;
  EventLog& _log;
  bool _isRequested = false;
  Responder _responder;
};

}  // namespace Platform
