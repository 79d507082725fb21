/*
 * Shows a number of keys by switching scene objects on, from the first in the list.
 */
#include "Shared/UI/Panel/KeyPanel.h"

namespace Ravelin {

REGISTER_COMPONENT(KeyPanel);

void KeyPanel::Init(int count) const {
  ResetKey();
  // SetKey only switches keys on, so lowering the count needs the reset before it.
  SetKey(count);
}

void KeyPanel::ResetKey() const {
  for (const Ref<SceneObject>& key : keys) {
    key->SetActive(false);
  }
}

void KeyPanel::SetKey(int count) const {
  constexpr int kMostKeys = 3;
  // A count of 5 with two objects shows two; a negative count shows none.
  for (int i = 0; i < std::min({count, kMostKeys, static_cast<int>(keys.size())}); ++i) {
    keys[i]->SetActive(true);
  }
}

}  // namespace Ravelin
