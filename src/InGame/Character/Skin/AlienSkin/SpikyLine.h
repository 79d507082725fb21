#pragma once

#include <vector>

#include "Engine/Core/Curve.h"
#include "Shared/Prelude.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Ravelin::Tentacles {

/// Keeps a row of spikes along the line on its object, while it is enabled.
class SpikyLine final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show() const { SetSpikesActive(true); }
  void Hide() const { SetSpikesActive(false); }

 private:
  void OnWake() override;
  void SetSpikesActive(bool isActive) const;
  void PlaceSpikes() const;

  Template _spikePrefab;
  int _spikeCount = 10;
  Curve _spikeScaleCurve{{{0, 1}}};
  Vec3 _spikeScale{1};
  /// Each spike is turned this much further than the one before.
  Vec3 _rotationStep;
  Vec3 _rotationOffset;

  std::vector<Ref<Transform>> _spikes;
  Ref<LineRenderer> _lineRenderer;
  Vec3 _defaultScale;
};

}  // namespace Ravelin::Tentacles
