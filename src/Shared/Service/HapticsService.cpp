/*
 * Maps game events to vibration types and passes them on to the vibration manager. Several events
 * share Selection, so a change to how that type feels reaches all of them.
 */
#include "Shared/Service/HapticsService.h"

#include "Shared/Utility/QMVibrateManager.h"

namespace Ravelin {
namespace {

void Play(VibrateType type) {
  // Without a manager the event passes silently.
  if (const auto manager = QMVibrateManager::Instance()) manager->PlayVibrate(type);
}

}  // namespace

void HapticsService::PlayItemBump() const { Play(VibrateType::Medium); }

void HapticsService::PlayItemWeakBump() const { Play(VibrateType::Selection); }

void HapticsService::PlayPlayerDamageTaken() const { Play(VibrateType::Heavy); }

void HapticsService::PlayBaseCampDamageTaken() const { Play(VibrateType::Selection); }

void HapticsService::PlayBaseCampHeal() const { Play(VibrateType::Selection); }

void HapticsService::PlayBossTaunt() const { Play(VibrateType::Error); }

}  // namespace Ravelin
