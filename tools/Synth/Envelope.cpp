#include "Synth/Envelope.h"

#include <algorithm>
#include <cmath>

#include "Synth/Signal.h"

namespace Synth {
namespace {

constexpr Range kRamp{0.0005f, kSeconds.max};

}  // namespace

Envelope::Envelope(const RecipeNode& layer)
    : _attack(layer.Number("attack", kRamp, 0.002f)),
      _hold(layer.Number("hold", kSeconds, 0)),
      _decay(layer.Number("decay", kRamp, 0.3f)),
      _sustain(layer.Number("sustain", kFraction, 0)),
      _release(layer.Number("release", kRamp, 0.05f)) {}

float Envelope::Length(float held) const {
  return _sustain > 0 ? held + _release : _attack + _hold + _decay;
}

float Envelope::At(float time, float held) const {
  const float rise = std::min(time / _attack, 1.f);
  const float decayed = std::max(time - _attack - _hold, 0.f) / _decay;
  const float fall = std::lerp(_sustain, 1.f, std::pow(kDiedAway, decayed));
  const float released = _sustain > 0 ? std::clamp((time - held) / _release, 0.f, 1.f) : 0;
  // A rise and a release of one length cross at constant power, so looped noise has no dip.
  return std::sin(rise * kTurn / 4) * fall * std::cos(released * kTurn / 4);
}

}  // namespace Synth
