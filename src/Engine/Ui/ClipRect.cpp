/*
 * Narrows the clip in the UiState to its own local rectangle.
 */
#include "Engine/Ui/ClipRect.h"

#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiState.h"

namespace Engine {

REGISTER_COMPONENT(ClipRect);

void ClipRect::Affect(UiState& state) const { state.ClipTo(GetRect().LocalRect()); }

}  // namespace Engine
