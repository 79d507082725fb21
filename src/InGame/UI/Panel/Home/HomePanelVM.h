#pragma once

#include <string>
#include <vector>

#include "InGame/UI/Panel/BasePanelVM.h"
#include "InGame/UI/Panel/Home/HomePanelModel.h"

namespace Engine {
class Text;
class TweenAnimation;
}  // namespace Engine

namespace Ravelin {
class ImageFilled;
}  // namespace Ravelin

namespace Ravelin::InGame {

class AnnounceUIView;
class BossHealthUIVM;
class EnemyVM;
class HomeCoinRewardButton;
class WalletIndicator;
class WaveManagerModel;
class WaveUIVM;

/// The HUD. The game runs while it is in the panel stack, and pauses when it leaves.
class HomePanelVM final : public BasePanelVM<HomePanelModel> {
 public:
  void Describe(Fields& fields) override;

  /// These two bypass the panel stack, and so leave the pause alone.
  void Show() override;
  void HideInstant() { HidePanel(); }

  void ShowWaveUI(std::shared_ptr<WaveManagerModel> waveManager) const;
  void HideWaveUI() const;
  void ShowBossHealthUI(const std::vector<Ref<EnemyVM>>& bosses) const;
  void SetBossName(const std::string& name) const;
  void HideBossHealthUI() const;

  /// The button stays away in a scene that has no inventory.
  void ShowInventoryButton() const;
  static bool HasAnyInventoryUpgrade();
  void UpdateInventoryNotiVisibility() const;
  void HideInventoryButton() const { _inventoryBtn->GetObject().SetActive(false); }
  void ShowCoinRewardButton() const;
  void HideCoinRewardButton() const;
  void RefreshCoinReward() const;

  const Ref<RectTransform>& CoinIconRectTransform() const { return _coinIconRectTransform; }

 private:
  void OnInitialize() override;
  void Bind() override;
  void SetEvent() override;
  void OnShow() override;
  void OnHide() override;
  void BindLevel();
  void ShowExp() const;
  void OpenOnClick(const Button& button, PanelType type);

  Ref<WaveUIVM> _waveUi;
  Ref<BossHealthUIVM> _bossHealthUi;
  Ref<WalletIndicator> _coinIndicator;
  Ref<WalletIndicator> _dollarIndicator;
  Ref<Button> _pauseBtn;
  Ref<Button> _inventoryBtn;
  Ref<Button> _shopBtn;
  Ref<SceneObject> _shopBtnNoti;
  Ref<SceneObject> _inventoryNotiIcon;
  Ref<HomeCoinRewardButton> _coinRewardButton;
  Ref<Text> _levelText;
  Ref<Text> _expText;
  Ref<ImageFilled> _expGauge;
  Ref<TweenAnimation> _levelUpAnimation;
  Ref<RectTransform> _coinIconRectTransform;
  Ref<AnnounceUIView> _announceUIView;
};

}  // namespace Ravelin::InGame
