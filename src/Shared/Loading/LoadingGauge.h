#pragma once

#include "Shared/Prelude.h"
#include "Shared/Utility/TaskSequence.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Ravelin {

/// The loading bar. Its progress is made up: it creeps to nine tenths, and fills when it is
/// stopped.
class LoadingGauge final : public Component {
 public:
  static float GetSoldierIconPosX(float progress) { return progress * 480 - 240 + 20; }

  void Describe(Fields& fields) override;
  void Initialize();
  void PlayProgress();
  void CancelProgress() { playProgressSequence.Kill(); }

 private:
  Task Creep();
  void OnFinished() { ShowProgress(1); }
  void ShowProgress(float progress);

  Ref<Image> progressBarImage;
  Ref<RectTransform> _soldierIconTransform;
  TaskSequence playProgressSequence;
};

}  // namespace Ravelin
