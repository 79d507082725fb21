#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class DynamicCullingDetector;

/// The camera that draws the in-game scene, from wherever the live shot puts it.
class InGameCoreCamera final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

 private:
  Ref<DynamicCullingDetector> _dynamicCullingDetector;
};

}  // namespace Ravelin::InGame
