#pragma once

// The first include of the game's headers: the engine, and one vocabulary for all the game's
// namespaces.

#include "Engine/Engine.h"

namespace QM::MVVM {}
namespace QM::Shared {}
namespace Shared::Database {}
namespace Shared::Timer {}

namespace Ravelin {
using namespace Engine;
using namespace QM;
using namespace QM::MVVM;
using namespace ::Shared::Database;
using namespace ::Shared::Timer;
}  // namespace Ravelin

namespace QM {
using namespace Ravelin;
}

namespace Shared {
using namespace Ravelin;
}
