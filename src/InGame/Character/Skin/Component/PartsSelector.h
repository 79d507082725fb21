#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Dresses a body by level: each level adds one more set of changes to those before it.
class PartsSelector final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The index is clamped. Where two sets name one part, the later one decides.
  void Select(int index) const;

 private:
  struct PartsSelectData {
    void Describe(Fields& fields);
    void Enable() const { Apply(true); }
    void Disable() const { Apply(false); }
    void Apply(bool isEnabled) const;

    std::vector<Ref<SceneObject>> _partsToEnable;
    std::vector<Ref<SceneObject>> _partsToDisable;
  };

  std::vector<PartsSelectData> _partsSelectDatas;
};

}  // namespace Ravelin::InGame
