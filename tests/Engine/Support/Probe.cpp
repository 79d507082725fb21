#include "Engine/Support/Probe.h"

namespace Engine {

REGISTER_COMPONENT(Probe);

}  // namespace Engine
