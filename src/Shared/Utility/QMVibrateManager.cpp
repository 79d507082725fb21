/*
 * Hands vibration requests to one vibrator made on demand, which OnDestroy releases before
 * destroying it.
 */
#include "Shared/Utility/QMVibrateManager.h"

#include "Shared/Service/PlayerService.h"

namespace Ravelin {

REGISTER_COMPONENT(QMVibrateManager);

void QMVibrateManager::PlayVibrate(VibrateType type) {
  // None is ruled out first, so it neither consults PlayerService nor makes a vibrator.
  if (type != VibrateType::None && PlayerService::I().Vibe()) Vibrator().PlayVibrate(type);
}

IVibrate& QMVibrateManager::Vibrator() {
  if (!_vibrator) _vibrator = VibratorFactory::GetVibrator();
  return *_vibrator;
}

void QMVibrateManager::OnDestroy() {
  if (_vibrator) _vibrator->Release();
  _vibrator.reset();
}

}  // namespace Ravelin
