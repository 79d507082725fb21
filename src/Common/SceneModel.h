#pragma once

#include "Common/PausableModel.h"

namespace Ravelin {

/// The model of a scene's root view-model.
class SceneModel : public PausableModel {
 protected:
  SceneModel() = default;
};

}  // namespace Ravelin
