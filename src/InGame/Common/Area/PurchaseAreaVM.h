#pragma once

#include "InGame/Common/Area/PurchaseAreaModel.h"
#include "InGame/Common/Area/SpendingEffect.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// A circle in which coins flow from the wallet into a price. Its owner answers the model's
/// `OnPurchase` with the next price, by hiding the circle, or by calling it the last level.
class PurchaseAreaVM final : public VM<PurchaseAreaModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<PurchaseAreaModel> model) override;
  void Show() override { GetObject().SetActive(true); }
  void Hide() override { GetObject().SetActive(false); }
  void ResetStayProgress() const;
  void BlockPlayer() const;
  void UnblockPlayer() const;

  /// The coins of each step of a payment.
  Subject<int> OnPurchase;

 private:
  void Bind() override;
  void SetEvent() override;
  void StartPurchaseTimer();
  void Pay();

  Ref<StayArea> _stayArea;
  Ref<Text> _text;
  Ref<Image> _progressBar;
  Ref<SceneObject> _playerBlocker;
  SpendingEffect _spending;
  int _coinsPerSecond = 30;
  Subscription _purchaseTimer;
  float _accumulator = 0;
};

}  // namespace Ravelin::InGame
