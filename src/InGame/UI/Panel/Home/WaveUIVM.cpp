/*
 * Builds a bar with one gauge for each wave and a marker between neighbours, then fills it as the
 * fight goes on. RefreshWaveInfo empties the old bar, stores the wave manager, builds the parts
 * and subscribes to its progress and current wave. The handlers index the two lists that Build
 * fills, and Clear drops those parts and the subscriptions together. Init comes first, as it hands
 * over the model with the measures.
 */
#include "InGame/UI/Panel/Home/WaveUIVM.h"

#include <fmt/format.h>

#include "Engine/Ui/Ui.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/UI/Panel/Home/WavePointIcon.h"

namespace Ravelin::InGame {

namespace {

// Destroys the whole scene object of each component, then empties the list so that no reference to
// a destroyed part stays behind.
template <class T>
void DestroyAll(std::vector<Ref<T>>& components) {
  for (const Ref<T>& component : components) {
    Destroy(component->GetObject());
  }
  components.clear();
}

}  // namespace

REGISTER_COMPONENT(WaveUIVM);

void WaveUIVM::Describe(Fields& fields) {
  fields.Required("_stageText", _stageText);
  fields.Required("_wavePointRoot", _wavePointRoot);
  fields.Required("_waveIconLayoutGroup", _waveIconLayoutGroup);
  fields.Required("_wavePointIconPrefab", _wavePointIconPrefab);
  fields.Required("_waveGaugeRoot", _waveGaugeRoot);
  fields.Required("_waveGaugePrefab", _waveGaugePrefab);
}

void WaveUIVM::Init(std::shared_ptr<WaveUIModel> model) {
  VM::Init(std::move(model));
  HideImmediate();
}

void WaveUIVM::RefreshWaveInfo(std::shared_ptr<WaveManagerModel> waveManager) {
  Clear();  // The last stage's bar may still be on its way out.
  _prop->UpdateWaveManagerModel(std::move(waveManager));
  const WaveManagerModel& waves = _prop->WaveManager();
  _stageText->SetText(fmt::format("Area {0}", waves.StageId()));
  // Built before the subscriptions, because their handlers work on the parts in the two lists.
  Build(static_cast<int>(waves.WaveDatas().size()));
  waves.WaveProgress().Subscribe(_monitors, [this](float progress) { ShowProgress(progress); });
  waves.CurrentWave().Subscribe(_monitors, [this](int wave) { MarkWonWaves(wave); });
}

void WaveUIVM::Build(int waveCount) {
  // A stage without waves gets no parts, and the divisions by the wave count below are never
  // reached with zero.
  if (waveCount == 0) return;
  const int markerCount = waveCount - 1;
  // The width that the markers leave free is shared out by wave. With a width of 400, icons of 20
  // and 4 waves there are 3 markers, and the spacing is (400 - 60) / 4 = 85.
  _waveIconLayoutGroup->SetSpacing((_prop->GaugeWidth - _prop->IconSize * markerCount) / waveCount);
  for (int i = 0; i < markerCount; ++i) {
    _wavePointIconList.push_back(Instantiate<WavePointIcon>(_wavePointIconPrefab, _wavePointRoot));
    _wavePointIconList.back()->Init();
  }
  for (int i = 0; i < waveCount; ++i) {
    const auto gauge = Instantiate<Image>(_waveGaugePrefab, _waveGaugeRoot);
    const auto rect = gauge->GetComponent<RectTransform>();
    // Only the width is set, 100 each for 4 waves in 400. The height stays as the prefab has it.
    rect->SetSizeDelta({_prop->GaugeWidth / waveCount, rect->SizeDelta().y});
    gauge->SetFillAmount(0);
    _waveGaugeList.push_back(gauge);
  }
}

void WaveUIVM::Clear() {
  DestroyAll(_wavePointIconList);
  DestroyAll(_waveGaugeList);
  _monitors.Clear();
}

void WaveUIVM::ShowProgress(float progress) const {
  const int current = _prop->WaveManager().CurrentWave().Value();
  // Earlier gauges are filled up again each time, so a jump over a wave leaves no gap. At wave 2
  // with progress 0.5, gauges 0 and 1 are full and gauge 2 is half full, while later ones keep the
  // 0 from Build.
  for (int wave = 0; wave <= current && wave < std::ssize(_waveGaugeList); ++wave) {
    _waveGaugeList[wave]->SetFillAmount(wave < current ? 1 : progress);
  }
}

void WaveUIVM::MarkWonWaves(int currentWave) const {
  // Marker i stands after wave i, so at wave 2 markers 0 and 1 are the player's. There is one
  // marker fewer than waves, and the size check also covers a wave number past the end.
  for (int wave = 0; wave < currentWave && wave < std::ssize(_wavePointIconList); ++wave) {
    _wavePointIconList[wave]->SetPlayerIcon();
  }
}

void WaveUIVM::Show() {
  GetObject().SetActive(true);
  ScaleTo(1).From(0);
}

void WaveUIVM::Hide() {
  ScaleTo(0).OnComplete([this] {
    // The parts are cleared only now, so that the bar keeps its content while it shrinks.
    HideImmediate();
    Clear();
  });
}

Tween WaveUIVM::ScaleTo(float scale) {
  // Showing and hiding share one tween, so the running one is stopped before another drives the
  // same scale.
  _scaleAnimationTween.Kill();
  _scaleAnimationTween =
      Tween::Scale(GetTransform(), scale, ScaleAnimationTime).SetEase(Ease::Linear);
  return _scaleAnimationTween;
}

}  // namespace Ravelin::InGame
