#pragma once

#include "Engine/Ui/UiElement.h"

namespace Engine {

/// Hides whatever sticks out of its rectangle, from the eye and from touches.
class ClipRect : public UiElement {
 protected:
  void Affect(UiState& state) const override;
};

}  // namespace Engine
