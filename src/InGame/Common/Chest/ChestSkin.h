#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class TweenAnimation;
}  // namespace Engine

namespace Ravelin::InGame {

/// The model of a chest.
class ChestSkin final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The disappearance starts too; its template gives it a delay.
  void PlayOpenAnimation() const;

 private:
  Ref<TweenAnimation> _openAnimation;
  Ref<TweenAnimation> _disappearAnimation;
  /// Switched on at the opening: its sound and sparkle.
  Ref<SceneObject> _openCue;
};

}  // namespace Ravelin::InGame
