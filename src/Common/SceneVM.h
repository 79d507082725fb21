#pragma once

#include <concepts>
#include <memory>

#include "Common/Messages.h"
#include "Common/SceneModel.h"
#include "Common/SceneRouter.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin {

/// The root view-model of a scene, which makes its own model when it starts.
template <std::derived_from<SceneModel> TModel>
class SceneVM : public VM<TModel> {
 protected:
  void OnStart() override { this->Init(std::make_shared<TModel>()); }

  void SetEvent() override {
    Bus::Receive<SceneExitMessage>().Subscribe(
        this, [this](const SceneExitMessage& message) { Exit(message); });
    Bus::Receive<PauseMessage>().Subscribe(
        this, [this](const PauseMessage& message) { this->_prop->SetPause(message.IsPause); });
  }

  virtual void Exit(const SceneExitMessage& message) {
    this->Run(SceneRouter::Go(message.SceneName));
  }
};

}  // namespace Ravelin
