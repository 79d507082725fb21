#pragma once

#include <vector>

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class Attackable;

/// The bosses that share the boss bar.
class BossHealthUIModel final : public Model {
 public:
  void AddBoss(const Ref<Attackable>& boss);
  void ClearAllBossses() { _bosses.clear(); }
  /// The share of their joint health that is left.
  float GetHealthScale() const;

 private:
  struct Boss {
    Ref<Attackable> body;
    /// Still counts when the body is gone, or the bar would jump back up.
    float maxHealth = 0;
  };

  std::vector<Boss> _bosses;
};

}  // namespace Ravelin::InGame
