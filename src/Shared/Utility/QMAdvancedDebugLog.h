#pragma once

#include "Engine/Core/Log.h"

namespace Ravelin {

/// The framework's name for the engine's log.
namespace QMAdvancedDebugLog = Engine::Log;

}  // namespace Ravelin
