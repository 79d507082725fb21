#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// At a death, hides some parts of a body and throws loose pieces in their place.
class SkinnedMeshEjector final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The pieces fly up and backwards, and after the delay shrink away.
  void EjectParts(float destroyDuration, float destroyDelay);

 private:
  struct EjectingPartData {
    void Describe(Fields& fields);

    Ref<Transform> _part;
    Template _emittingPrefab;
    float _percentage = 1;
    float _power = 0;
    float _height = 0;
  };

  void Throw(const SceneObject& piece, const EjectingPartData& data) const;

  std::vector<EjectingPartData> _ejectingPartDatas;
  float _partScale = 1;
};

}  // namespace Ravelin::InGame
