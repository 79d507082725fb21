#pragma once

#include "InGame/Tutorial/TutorialArrowTask.h"

namespace Ravelin::InGame {

/// Leads the player to the coins that the first enemies dropped.
class TutorialTaskCollectCoin final : public TutorialArrowTask {
 public:
  TutorialTaskType Type() const override { return TutorialTaskType::GetCoins; }

 private:
  void OnBegin() override {
    TutorialTaskBase::OnBegin();
    LeadTo(WayPointType::Coin, 0);
  }
};

}  // namespace Ravelin::InGame
