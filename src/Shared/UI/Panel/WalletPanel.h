#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Ravelin {

/// A coin count that can be shown beside a popup.
class WalletPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(int coin) const { SetCoin(coin); }
  void SetCoin(int coin) const;
  void Show() const { GetObject().SetActive(true); }
  void Hide() const { GetObject().SetActive(false); }

 private:
  Ref<Text> _coin;
};

}  // namespace Ravelin
