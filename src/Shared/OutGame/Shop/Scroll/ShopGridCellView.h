#pragma once

#include <cstdint>

#include "Shared/OutGame/Shop/Scroll/ShopBaseCellView.h"
#include "Shared/Timer/CountDownTimer.h"

namespace Ravelin {

/// A tile that offers coins or dollars.
class ShopGridCellView final : public ShopBaseCellView {
 public:
  void Describe(Fields& fields) override;
  void Init(const ShopData& data) override;
  /// The button stays off, and its label red, while the entry cannot be bought.
  void SetInput(bool enable) override;
  /// `count` is the balance that would pay for it.
  void SetInputByCost(int count);
  /// With no video left today, the label counts `remainTime` down and then calls `onComplete`.
  void SetRemainAdCount(int count, std::int64_t remainTime, Callback<> onComplete);

  static std::string GetRemainTimeText(float seconds);

 private:
  void ShowCostType(ShopCostType type) const;
  void SetCanPurchase(bool canPurchase);

  Ref<SceneObject> _btnAdIcon;
  Ref<SceneObject> _btnDollarIcon;
  Ref<Image> _thumb;
  Ref<Text> _count;
  Ref<SceneObject> _remainTimeArea;
  Ref<SceneObject> _remainAdCountLabel;
  Ref<Text> _remainAdCountText;
  Ref<SceneObject> _defaultLabel;
  Ref<SceneObject> _adLabel;

  ShopData _data;
  bool _canPurchase = false;
  std::string _defaultBtnStr;
  CountDownTimer _timer;
};

}  // namespace Ravelin
