#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// The base of every panel's model.
class BasePanelModel : public Model {
 public:
  /// How many panels were shown just after this one last was.
  int SortedOrder() const { return _sortedOrder; }
  void SetSortedOrder(int order) { _sortedOrder = order; }

 private:
  int _sortedOrder = 0;
};

}  // namespace Ravelin::InGame
