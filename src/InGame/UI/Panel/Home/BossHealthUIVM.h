#pragma once

#include <string>

#include "InGame/UI/Panel/Home/BossHealthUIModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class EnemyVM;

/// The boss bar: one name, and one bar for the health of all the stage's bosses.
class BossHealthUIVM final : public VM<BossHealthUIModel> {
 public:
  void Describe(Fields& fields) override;

  void AddBoss(const Ref<EnemyVM>& boss);
  /// The bar keeps its last length.
  void ClearAllBosses();
  void SetBossName(const std::string& name) const;
  void SetProgress(float progress) const;
  void Show() override;
  /// Lingers for a moment first.
  void Hide() override;

 private:
  Ref<RectTransform> _healthBar;
  Ref<Text> _bossNameText;
  Ref<CanvasGroup> _canvasGroup;
  Scope _onHealthChangedListners;
};

}  // namespace Ravelin::InGame
