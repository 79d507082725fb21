#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class VirtualCamera;
}  // namespace Engine

namespace Ravelin::InGame {

enum class CinemaType { None, BossReleasing, BossAppear, SurvivorRunIntro };

/// A short cinematic that lies in a stage. Its cameras start inactive.
class CinemaPlayer : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual CinemaType Type() const { return CinemaType::None; }
  virtual Task Play() { co_return; }
  virtual void CompleteImmediately() {}

 protected:
  static void SwitchOn(VirtualCamera& camera, int priority);
  static void SwitchOff(VirtualCamera& camera);
  /// The boss is heard, felt, and shakes the shot for so long.
  void Roar(float duration) const;

  Ref<VirtualCamera> _camera;
};

}  // namespace Ravelin::InGame
