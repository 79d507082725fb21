/*
 * Makes an initialised Android vibrator, which ignores the type: even None would pulse, so callers
 * must filter it.
 */
#include "Shared/Utility/Vibrator.h"

#include "Platform/Haptics.h"
#include "Platform/Services.h"

namespace Ravelin {

void AndroidVibrator::PlayVibrate(VibrateType) { Platform::Get().haptics.PlayMediumImpact(); }

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  auto vibrator = std::make_unique<AndroidVibrator>();
  vibrator->Initialize();
  return vibrator;
}

}  // namespace Ravelin
