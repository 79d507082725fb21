#pragma once

#include <memory>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Shared/MVVM/Model.h"
#include "Shared/MVVM/VM.h"
#include "Shared/Prelude.h"

namespace Engine {
class HorizontalLayout;
class Image;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class WaveManagerModel;
class WavePointIcon;

/// The waves that the bar follows, and its measures.
class WaveUIModel final : public Model {
 public:
  WaveUIModel(float gaugeWidth, float iconSize) : GaugeWidth(gaugeWidth), IconSize(iconSize) {}

  const WaveManagerModel& WaveManager() const { return *_waveManager; }
  void UpdateWaveManagerModel(std::shared_ptr<WaveManagerModel> model) {
    _waveManager = std::move(model);
  }

  /// Of all the gauges together.
  const float GaugeWidth;
  const float IconSize;

 private:
  std::shared_ptr<WaveManagerModel> _waveManager;
};

/// The wave bar: a gauge for each wave of the stage, with markers between them.
class WaveUIVM final : public VM<WaveUIModel> {
 public:
  static constexpr float ScaleAnimationTime = 0.8f;

  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<WaveUIModel> model) override;

  /// Builds the bar for the manager's stage, and follows its fight.
  void RefreshWaveInfo(std::shared_ptr<WaveManagerModel> waveManager);
  void Show() override;
  /// Empties the bar once it has shrunk away.
  void Hide() override;
  void HideImmediate() const { GetObject().SetActive(false); }

 private:
  void Build(int waveCount);
  void Clear();
  void ShowProgress(float progress) const;
  void MarkWonWaves(int currentWave) const;
  Tween ScaleTo(float scale);

  Ref<Text> _stageText;
  Ref<Transform> _wavePointRoot;
  Ref<HorizontalLayout> _waveIconLayoutGroup;
  Template _wavePointIconPrefab;
  Ref<Transform> _waveGaugeRoot;
  Template _waveGaugePrefab;

  std::vector<Ref<Image>> _waveGaugeList;
  std::vector<Ref<WavePointIcon>> _wavePointIconList;
  Scope _monitors;
  Tween _scaleAnimationTween;
};

}  // namespace Ravelin::InGame
