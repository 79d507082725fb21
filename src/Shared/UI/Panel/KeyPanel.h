#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin {

/// Up to three keys, which can be shown beside a popup.
class KeyPanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("keys", keys); }
  void Init(int count) const;
  void ResetKey() const;
  void SetKey(int count) const;
  void Show() const { GetObject().SetActive(true); }
  void Hide() const { GetObject().SetActive(false); }

 private:
  std::vector<Ref<SceneObject>> keys;
};

}  // namespace Ravelin
