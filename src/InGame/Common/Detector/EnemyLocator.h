#pragma once

#include "InGame/Common/Detector/EnemyLocatorModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class Locator;

/// Keeps a pointer at the screen's edge on the most threatening enemy.
class EnemyLocator final : public VM<EnemyLocatorModel> {
 public:
  void Describe(Fields& fields) override {
    fields("_bestEnemyUpdateInterval", _bestEnemyUpdateInterval);
  }
  void Init(std::shared_ptr<EnemyLocatorModel> model) override;

 private:
  void Bind() override;
  void SetEvent() override;

  Ref<Locator> _locator;
  float _bestEnemyUpdateInterval = 0.1f;
};

}  // namespace Ravelin::InGame
