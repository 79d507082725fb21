/*
 * Registers the touch panel as a component; its behaviour is in the header.
 */
#include "Shared/UI/TouchEventPanel.h"

namespace Ravelin {

REGISTER_COMPONENT(TouchEventPanel);

}  // namespace Ravelin
