#pragma once

#include "Engine/Core/Lifetime.h"

namespace QM::MVVM {

/// The state and rules behind a view-model. What a model subscribes to or starts ends with it.
class Model : public Engine::Lifetime {};

}  // namespace QM::MVVM
