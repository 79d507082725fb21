#pragma once

#include "Engine/Core/Callback.h"

namespace Platform {

/// The store's flow that asks the player to rate the app. Callbacks hear whether a step succeeded.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  virtual void RequestFlow(Engine::Callback<bool> onDone) = 0;
  /// Fails unless a request has succeeded since the last launch.
  virtual void LaunchFlow(Engine::Callback<bool> onDone) = 0;
};

}  // namespace Platform
