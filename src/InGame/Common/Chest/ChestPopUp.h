#pragma once

#include "InGame/Common/Area/AreaPopUp.h"
#include "Shared/Database/DBModel.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Ravelin::InGame {

/// The one button over a chest: open it for free, or for a video.
class ChestPopUp final : public AreaPopUp {
 public:
  void Describe(Fields& fields) override;
  void Init(const ChestDTO& chestDTO);
  void SetIsOpenByAd(bool isOpenByAd) const;
  /// Only the first call counts.
  void Open();

  Subject<> OnOpen;

 private:
  void OnAdOpenButtonClicked();

  Ref<Button> _freeOpenButton;
  Ref<Button> _adOpenButton;
  bool _isOpened = false;
};

}  // namespace Ravelin::InGame
