#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/MVVM/VM.h"
#include "Shared/Prelude.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Ravelin::InGame {

class WalletIndicator;

/// The canvas has no state of its own.
class InGameModel final : public Model {};

/// The root of the in-game canvas. It may carry a wallet that stays when the HUD goes.
class InGameUI final : public VM<InGameModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<InGameModel> model) override;

 private:
  void OnStart() override { Init(std::make_shared<InGameModel>()); }
  void SetEvent() override;

  Ref<Canvas> _canvas;
  Ref<WalletIndicator> _coinIndicator;
  Ref<WalletIndicator> _dollarIndicator;
};

}  // namespace Ravelin::InGame
