#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace QM::Roulette {

/// One sector of the dial.
struct ArrowRateValue {
  void Describe(Fields& fields);

  /// Its share of the half circle, in percent.
  float _rate = 0;
  int _magnifyRate = 0;
  Ref<SceneObject> _cell;
  Ref<Image> _cellOn;
};

/// A half circle of multipliers, over which an arrow swings until it is stopped.
class RouletteView : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  /// Makes the sectors and their labels.
  void Create();
  /// Sets the arrow swinging.
  void SetEvent();
  /// Stops it for good, and answers with the multiplier below it.
  int StopArrow();

  /// The multiplier of each newly lit sector.
  const Subject<int>& OnUpdateBonusRate() const { return _onUpdateBonusRate; }

 private:
  void CreateCell(std::size_t index, float endPercent);
  void CreateLabel(const ArrowRateValue& sector, float middlePercent) const;
  void UpdateBonusRate();
  void UpdateArrowIcon() const;
  /// From the left end: 0 to 180.
  float ArrowDegrees() const;
  std::size_t SectorAt(float percent) const;

  Template _rateCellObj;
  Template _textMagnificationObj;
  Ref<Transform> _cellParentTrn;
  Ref<RectTransform> _bonusRouletteParentTrn;
  Ref<RectTransform> _arrowTrn;
  /// From the left.
  std::vector<ArrowRateValue> _magnifyRateList;
  std::vector<Color> _colorList{Color::Hex(0x9e55e9), Color::Hex(0x00c1ea), Color::Hex(0xd72121),
                                Color::Hex(0xa6ea00), Color::Hex(0x9e55e9)};

  std::size_t _bonusRateIndex = 0;
  bool _activeArrowMove = true;
  /// The phase of the swing in degrees; 90 is straight up.
  float _arrowRate = 90;
  Subject<int> _onUpdateBonusRate;
};

}  // namespace QM::Roulette
