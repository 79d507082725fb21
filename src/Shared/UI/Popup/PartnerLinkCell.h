#pragma once

#include <string>

#include "Shared/Prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ravelin {

/// A row of the data-sharing popup that opens one partner's policy.
class PartnerLinkCell final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(std::string title, std::string url);

 private:
  static constexpr float InputInterval = 0.5f;

  void OnWake() override;

  Ref<Button> _linkBtn;
  Ref<Text> _btnText;
  std::string _url;
};

}  // namespace Ravelin
