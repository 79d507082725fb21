#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Ravelin::InGame {

/// Shows the state of a capture area.
class CaptureAreaSkinBase : public Component {
 public:
  virtual void Init() {}
  virtual void SetIsCaptured(bool /*isCaptured*/) {}
  virtual void SetProgress(float /*progress*/, bool /*isEnemyProgressUpdate*/) {}
  virtual void Show() {}
  virtual void Hide() {}
};

/// A pole on which the enemy's flag comes down and ours goes up.
class FlagPole final : public CaptureAreaSkinBase {
 public:
  void Describe(Fields& fields) override;
  void SetIsCaptured(bool isCaptured) override;
  void SetProgress(float progress, bool isEnemyProgressUpdate) override;
  void Show() override { FadeCircle(1); }
  void Hide() override { FadeCircle(0); }

 private:
  void FadeCircle(float alpha) const;

  Ref<Transform> _flag;
  /// The two cloths, both below the flag.
  Ref<SceneObject> _allyFlag;
  Ref<SceneObject> _enemyFlag;
  Ref<CanvasGroup> _areaCircle;
  float _minFlagHeight = 0;
  float _maxFlagHeight = 5;
};

/// A button on the ground that fills, and shrinks away when it is taken.
class CaptureAreaButton final : public CaptureAreaSkinBase {
 public:
  void Describe(Fields& fields) override;
  void Init() override { _fullScale = _buttonRoot->LocalScale(); }
  void SetProgress(float progress, bool isEnemyProgressUpdate) override;
  void Show() override;
  void Hide() override;

 private:
  Ref<Transform> _buttonRoot;
  Ref<Image> _progressImage;
  Vec3 _fullScale{1};
};

}  // namespace Ravelin::InGame
