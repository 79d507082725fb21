#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Ravelin {

struct RewardData;

/// A reward's icon and amount.
class RewardThumbView final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const RewardData& data) const;

 private:
  Ref<Image> _img;
  Ref<Text> _text;
};

}  // namespace Ravelin
