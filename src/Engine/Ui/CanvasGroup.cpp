/*
 * Passes its alpha and two switches down through the UiState, and offers the alpha to animations.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Ui/UiState.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", _alpha);
  fields("interactable", _isInteractable);
  fields("touchable", _isTouchable);
}

std::optional<AnimatedValue> CanvasGroup::FindAnimatedValue(std::string_view name) {
  if (name != "alpha") return std::nullopt;
  return AnimatedValue{Vec4(_alpha), [this](Vec4 to) { SetAlpha(to.x); }};
}

void CanvasGroup::Affect(UiState& state) const {
  // Nested groups combine: two alphas of 0.5 give 0.25, and an inner group cannot switch back on
  // what an outer one switched off.
  state.alpha *= _alpha;
  state.isInteractable &= _isInteractable;
  state.isTouchable &= _isTouchable;
}

}  // namespace Engine
