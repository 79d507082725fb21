#pragma once

#include "Engine/Camera/VirtualCamera.h"
#include "Shared/MVVM/VM.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// An actor's own shot, which is live while it is active and no cinematic outranks it.
template <class TModel>
class ActorCamera : public VM<TModel> {
 public:
  void Describe(Fields& fields) override { fields.Required("_camera", _camera); }

  void Activate() { _camera->SetPriority(kActivePriority); }
  void Deactivate() { _camera->SetPriority(0); }

 protected:
  Ref<VirtualCamera> _camera;

 private:
  static constexpr int kActivePriority = 99;
};

}  // namespace Ravelin::InGame
