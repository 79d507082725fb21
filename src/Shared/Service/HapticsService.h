#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

/// How each event of the game feels in the hand.
class HapticsService : public Singleton<HapticsService> {
 public:
  void PlayItemBump() const;
  /// For pick-ups that follow one another closely.
  void PlayItemWeakBump() const;
  void PlayPlayerDamageTaken() const;
  void PlayBaseCampDamageTaken() const;
  void PlayBaseCampHeal() const;
  void PlayBossTaunt() const;
};

}  // namespace Ravelin
