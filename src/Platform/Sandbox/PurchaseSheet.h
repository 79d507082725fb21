#pragma once

#include "Engine/Engine.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Platform {

struct StoreProduct;

/// Asks whether to buy, in front of everything, and says that no money is charged.
class PurchaseSheet : public Engine::Component {
 public:
  /// The sheet outlives scene loads, and answers once: true to buy.
  static void Open(const StoreProduct& product, Engine::Callback<bool> onAnswer);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Text> _product;
  Engine::Ref<Engine::Text> _price;
  Engine::Ref<Engine::Button> _buy;
  Engine::Ref<Engine::Button> _cancel;
};

}  // namespace Platform
