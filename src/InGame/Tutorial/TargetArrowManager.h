#pragma once

#include <vector>

#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

class TargetArrow;

/// Makes and clears the guide arrows.
class TargetArrowManager final : public QMSceneSingleton<TargetArrowManager> {
 public:
  void Describe(Fields& fields) override;
  Ref<TargetArrow> CreateArrow(Ref<Transform> root, Ref<Transform> target, bool shouldClearOthers,
                               float rootOffset, float targetOffset);
  /// Ignores one that is gone already.
  void ClearArrow(Ref<TargetArrow> arrow);
  void ClearArrows() { ClearArrows(_arrows); }
  void ClearArrows(std::vector<Ref<TargetArrow>> arrows);

 private:
  Template _arrowPrefab;
  std::vector<Ref<TargetArrow>> _arrows;
};

}  // namespace Ravelin::InGame
