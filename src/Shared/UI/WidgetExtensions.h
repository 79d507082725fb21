#pragma once

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Toggle.h"
#include "Shared/Prelude.h"

namespace Ravelin {

// Each makes the action the widget's only listener.

namespace ButtonExtension {
inline void OnClick(Button& button, const Callback<>& action) {
  button.RemoveAllListeners();
  button.OnClick().Subscribe(button, action);
}
}  // namespace ButtonExtension

namespace ToggleExtension {
inline void OnValueChanged(Toggle& toggle, const Callback<bool>& action) {
  toggle.RemoveAllListeners();
  toggle.OnValueChanged().Subscribe(toggle, action);
}

/// Only for being switched on.
inline void OnSelected(Toggle& toggle, const Callback<>& action) {
  toggle.RemoveAllListeners();
  toggle.OnValueChanged().Where(std::identity()).Subscribe(toggle, action);
}
}  // namespace ToggleExtension

}  // namespace Ravelin
