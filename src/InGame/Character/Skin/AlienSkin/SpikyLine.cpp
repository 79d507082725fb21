/*
 * Makes a fixed number of spikes on waking and, in each late frame, sets them along the current
 * points of the line, so that they spread out as it grows. Show and Hide switch the spikes
 * themselves, as they are objects of their own.
 */
#include "InGame/Character/Skin/AlienSkin/SpikyLine.h"

#include "Engine/Effects/LineRenderer.h"

namespace Ravelin::Tentacles {

namespace {

constexpr int kLeastPoints = 3;

}  // namespace

REGISTER_COMPONENT(SpikyLine);

void SpikyLine::Describe(Fields& fields) {
  fields.Required("_spikePrefab", _spikePrefab);
  fields("_spikeCount", _spikeCount);
  fields("_spikeScaleCurve", _spikeScaleCurve);
  fields("_spikeScale", _spikeScale);
  fields("_rotationStep", _rotationStep);
  fields("_rotationOffset", _rotationOffset);
}

// The spikes are made this early so that the skin's tints find them.
void SpikyLine::OnWake() {
  _lineRenderer = GetComponent<LineRenderer>();
  _defaultScale = _spikePrefab.Root().GetTransform().LocalScale();
  for (int i = 0; i < _spikeCount; ++i) {
    _spikes.push_back(Instantiate<Transform>(_spikePrefab, GetTransform()));
  }
  EveryLateFrame([this] { PlaceSpikes(); });
}

void SpikyLine::SetSpikesActive(bool isActive) const {
  for (const Ref<Transform>& spike : _spikes) {
    spike->GetObject().SetActive(isActive);
  }
}

void SpikyLine::PlaceSpikes() const {
  const std::span<const Vec3> points = _lineRenderer->Positions();
  if (points.size() < kLeastPoints) return;
  const size_t last = points.size() - 1;
  const Quat offset = Euler(_rotationOffset);
  float number = 0;
  for (const Ref<Transform>& spike : _spikes) {
    const float share = number / static_cast<float>(_spikeCount);
    // With 10 spikes and 41 points, spike 3 has share 0.3 and sits on point 12; the last has 0.9
    // and sits on point 36, short of the tip.
    const auto index = static_cast<size_t>(std::nearbyint(share * static_cast<float>(last)));
    const Vec3 back = points[index] - points[std::min(index + 1, last)];
    spike->SetPosition(points[index]);
    spike->SetLocalScale(_defaultScale * _spikeScale * _spikeScaleCurve.Evaluate(share));
    // On the last point, or where two points coincide, there is no direction, so the spike keeps
    // its rotation.
    if (back != Vec3()) {
      spike->SetRotation(LookRotation(back) * offset * Euler(_rotationStep * number));
    }
    ++number;
  }
}

}  // namespace Ravelin::Tentacles
