/*
 * Builds a half dial from a list of percentage shares and swings an arrow over it. One phase,
 * advanced each frame, gives both the arrow's angle and the lit sector, so the two agree. A change
 * of sector is emitted to subscribers and moves the highlight. Stopping freezes the phase and
 * returns the multiplier of the sector it lies in.
 */
#include "Shared/Roulette/RouletteView.h"

#include <cmath>

#include "Engine/Ui/Ui.h"

namespace QM::Roulette {

namespace {

// One sweep from end to end takes a second, and there and back takes two.
constexpr float kDegreesPerSecond = 180;
constexpr float kDegreesPerPercent = 1.8f;
/// How far out the labels stand, as a part of the radius.
constexpr float kLabelReach = 1 / 1.4f;

}  // namespace

REGISTER_COMPONENT(RouletteView);

void ArrowRateValue::Describe(Fields& fields) {
  fields.Required("_rate", _rate);
  fields.Required("_magnifyRate", _magnifyRate);
}

void RouletteView::Describe(Fields& fields) {
  fields("_rateCellObj", _rateCellObj);
  fields("_textMagnificationObj", _textMagnificationObj);
  fields.Required("_cellParentTrn", _cellParentTrn);
  fields.Required("_bonusRouletteParentTrn", _bonusRouletteParentTrn);
  fields.Required("_arrowTrn", _arrowTrn);
  fields.Required("_magnifyRateList", _magnifyRateList);
  fields("_colorList", _colorList);
}

void RouletteView::Init() {
  Create();
  SetEvent();
}

// Shares of 20, 30 and 50 end at 20, 50 and 100 percent, and their labels stand at 10, 35 and 75.
void RouletteView::Create() {
  float endPercent = 0;
  for (std::size_t index = 0; index < _magnifyRateList.size(); ++index) {
    const ArrowRateValue& sector = _magnifyRateList[index];
    endPercent += sector._rate;
    CreateCell(index, endPercent);
    CreateLabel(sector, endPercent - sector._rate / 2);
  }
}

void RouletteView::CreateCell(std::size_t index, float endPercent) {
  const auto image = Instantiate<Image>(_rateCellObj, _cellParentTrn);
  if (!image) return;
  ArrowRateValue& sector = _magnifyRateList[index];
  sector._cell = image->GetObject();
  // Every cell is filled from the left end, and the earlier ones cover all but its own band.
  sector._cell->SetSiblingIndex(0);
  RectTransform::Of(*sector._cell)->SetAnchoredPosition({0, 0});
  // Sectors beyond the end of the colour list keep the template's colour.
  if (index < _colorList.size()) image->SetColor(_colorList[index]);

  const float fill = endPercent / 100;
  image->SetFillAmount(fill);
  // The highlight is optional: without it the cell still shows, and UpdateBonusRate skips it.
  if (const auto highlight = sector._cell->FindChild("On")) {
    sector._cellOn = highlight->GetComponent<Image>();
  }
  if (sector._cellOn) sector._cellOn->SetFillAmount(fill);
}

void RouletteView::CreateLabel(const ArrowRateValue& sector, float middlePercent) const {
  const auto cell = _rateCellObj.GetComponent<RectTransform>();
  if (!cell) return;
  const auto label =
      Instantiate<Text>(_textMagnificationObj, _bonusRouletteParentTrn->GetTransform());
  if (!label) return;

  // A cell 280 wide puts labels 100 from the hub, which lies half the parent's height below its
  // origin. A middle of 50 percent gives 90 degrees, straight above the hub, and 0 percent would
  // give 180, the left end.
  const float reach = cell->SizeDelta().x / 2 * kLabelReach;
  const float angle = Radians(180 - kDegreesPerPercent * middlePercent);
  const float hubY = -_bonusRouletteParentTrn->Size().y / 2;
  label->GetTransform().SetLocalPosition(
      {reach * std::cos(angle), hubY + reach * std::sin(angle), 0});
  label->SetText(fmt::format("x{}", sector._magnifyRate));
}

void RouletteView::SetEvent() {
  EveryFrame([this] {
    if (!_activeArrowMove) return;
    _arrowRate = Repeat(_arrowRate + Time::Delta() * kDegreesPerSecond, 360);
    UpdateBonusRate();
    UpdateArrowIcon();
  });
}

int RouletteView::StopArrow() {
  // Both are refreshed before the stop, so that the arrow, the highlight and the returned
  // multiplier rest on the same phase.
  UpdateBonusRate();
  UpdateArrowIcon();
  _activeArrowMove = false;
  return _magnifyRateList.empty() ? 1 : _magnifyRateList[_bonusRateIndex]._magnifyRate;
}

void RouletteView::UpdateBonusRate() {
  const std::size_t lit = SectorAt(ArrowDegrees() / kDegreesPerPercent);
  // This also guards an empty list: SectorAt then gives 0, which equals the initial index, and the
  // list is not read below.
  if (lit == _bonusRateIndex) return;
  _bonusRateIndex = lit;
  _onUpdateBonusRate.Emit(_magnifyRateList[lit]._magnifyRate);
  for (std::size_t index = 0; index < _magnifyRateList.size(); ++index) {
    const Ref<Image>& highlight = _magnifyRateList[index]._cellOn;
    if (highlight) highlight->GetObject().SetActive(index == lit);
  }
}

void RouletteView::UpdateArrowIcon() const {
  Transform& arrow = _arrowTrn->GetTransform();
  const Vec3 angles = arrow.LocalEulerAngles();
  // The left end turns the arrow to 90, the middle to 0 and the right end to -90.
  arrow.SetLocalEulerAngles({angles.x, angles.y, 90 - ArrowDegrees()});
}

// Folds the full turn into a swing: phases 0, 90, 180 and 270 give 180, 90, 0 and 90 degrees.
float RouletteView::ArrowDegrees() const { return std::abs(_arrowRate - 180); }

// A sector includes its end, so with shares of 20 and 80 exactly 20 percent is still the first. A
// percent past the last end falls back to index 0.
std::size_t RouletteView::SectorAt(float percent) const {
  float endPercent = 0;
  for (std::size_t index = 0; index < _magnifyRateList.size(); ++index) {
    endPercent += _magnifyRateList[index]._rate;
    if (endPercent >= percent) return index;
  }
  return 0;
}

}  // namespace QM::Roulette
