/*
 * Records where the object has been, once a frame while emitting, and draws those marks as a
 * ribbon whose share grows with age. `Record` appends and trims at the old end; `Points` walks
 * back from the newest mark.
 */
#include "Engine/Effects/TrailRenderer.h"

#include <ranges>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

constexpr float kLeastMarkDistance = 0.02f;

}  // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
  _ribbon.Describe(fields);
  fields("time", _time);
  fields("emitting", _isEmitting);
}

void TrailRenderer::Draw(DrawQueue& queue) {
  if (_marks.size() > 1) _ribbon.Draw(Points(), queue);
}

void TrailRenderer::SetEmitting(bool isEmitting) {
  if (isEmitting == _isEmitting) return;
  // Old marks would otherwise be joined to the new place by a straight band.
  if (isEmitting) Clear();
  _isEmitting = isEmitting;
  SyncRecording();
}

std::vector<Ribbon::Point> TrailRenderer::Points() const {
  std::vector<Ribbon::Point> points;
  for (const Mark& mark : std::views::reverse(_marks)) {
    const float share = Ratio(static_cast<float>(Time::Now() - mark.time), _time);
    if (share < 1) {
      points.push_back({mark.position, share});
      continue;
    }
    // The tail glides along the last stretch instead of losing it at once.
    if (!points.empty()) {
      const Ribbon::Point last = points.back();
      // From share 0.8 to 1.3, the limit of 1 lies 0.4 of the way to the older mark.
      points.push_back({Lerp(last.position, mark.position, InverseLerp(last.share, share, 1)), 1});
    }
    break;
  }
  return points;
}

void TrailRenderer::OnEnable() {
  Drawable::OnEnable();
  SyncRecording();
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void TrailRenderer::SyncRecording() {
  _recording.Dispose();
  if (_isEmitting) _recording = Every(Phase::Settle, this, [this] { Record(); });
}

void TrailRenderer::Record() {
  const Vec3 position = GetTransform().Position();
  if (!_marks.empty() && Distance(_marks.back().position, position) < kLeastMarkDistance) return;
  _marks.push_back({position, Time::Now()});
  // Keeps one expired mark for the tail to glide towards: at a time of 0.25, ages 0.4, 0.3 and 0.1
  // lose only the first.
  while (_marks.size() > 2 && _marks[1].time <= Time::Now() - _time) {
    _marks.erase(_marks.begin());
  }
}

}  // namespace Engine
