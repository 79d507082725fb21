#pragma once

#include <memory>

#include "Shared/Prelude.h"
#include "Shared/Utility/QMSceneSingleton.h"
#include "Shared/Utility/Vibrator.h"

namespace Ravelin {

/// Vibrates the device, unless the player has switched that off.
class QMVibrateManager : public QMSceneSingleton<QMVibrateManager> {
 public:
  void PlayVibrate(VibrateType type);
  /// Made at first use.
  IVibrate& Vibrator();

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<IVibrate> _vibrator;
};

}  // namespace Ravelin
