#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// The marker between two waves on the wave bar.
class WavePointIcon final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init() const { SetEnemyIcon(); }
  void SetEnemyIcon() const { SetWon(false); }
  void SetPlayerIcon() const { SetWon(true); }

 private:
  void SetWon(bool isWon) const;

  Ref<SceneObject> _enemyIcon;
  Ref<SceneObject> _playerIcon;
};

}  // namespace Ravelin::InGame
