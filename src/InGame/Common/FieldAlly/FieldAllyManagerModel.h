#pragma once

#include <memory>
#include <vector>

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class AllyModel;

/// The models of a stage's allies, in the order of their manager's list.
class FieldAllyManagerModel : public Model {
 public:
  const std::vector<std::shared_ptr<AllyModel>>& Allies() const { return _allies; }
  void AddAlly(std::shared_ptr<AllyModel> ally) { _allies.push_back(std::move(ally)); }

 private:
  std::vector<std::shared_ptr<AllyModel>> _allies;
};

}  // namespace Ravelin::InGame
