#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Ravelin::InGame {

class DynamicCulling;

/// A trigger about what the camera sees, which shows the culled parts that it touches.
class DynamicCullingDetector final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init() { SetEvent(); }
  void SetEvent();

  static void OnCullingEnter(Ref<DynamicCulling> part);
  static void OnCullingExit(Ref<DynamicCulling> part);

 private:
  Ref<Collider> _cullingCollider;
};

}  // namespace Ravelin::InGame
