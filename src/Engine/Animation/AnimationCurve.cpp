/*
 * Reads a curve in one of three written forms and samples it at a share of the clip. A plain value
 * becomes a single key, a map with "swing" or "bounce" a wave, and any other map a list of keys.
 * The variant keeps the chosen form, and the public Sample hands over to the overload that fits
 * it.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <charconv>
#include <cmath>

#include "Engine/Animation/Animatable.h"
#include "Engine/Resources/Fields.h"

namespace Engine {

float ReadClipTime(const Data& entry) {
  const std::string& key = entry.Key();
  // Stays at -1 when no number can be read, so an empty key, whose end trivially matches, fails
  // the range test too.
  float time = -1;
  const char* end = std::from_chars(key.data(), key.data() + key.size(), time).ptr;
  if (end != key.data() + key.size() || std::isnan(time) || time < 0 || time > 1) {
    entry.Fail("expected a time: a share of the clip, from 0 to 1");
  }
  return time;
}

AnimationCurve::AnimationCurve(const Data& data, const Vec4& rest) {
  if (!data.IsMap()) {
    _shape = Keys{{0, ReadAnimatedValue(data), Ease::Linear}};
  } else if (data.Find("swing") || data.Find("bounce")) {
    _shape = ReadWave(data, rest);
  } else {
    _shape = ReadKeys(data);
  }
}

Vec4 AnimationCurve::Sample(float time) const {
  return std::visit([&](const auto& shape) { return Sample(shape, time); }, _shape);
}

AnimationCurve::Keys AnimationCurve::ReadKeys(const Data& data) {
  const Data* commonEase = data.Find("ease");
  Keys keys;
  for (const Data& entry : data.Entries()) {
    // The common ease stands among the keys and is told apart by its address, or it would be read
    // as a time.
    if (&entry == commonEase) continue;
    Key key{.time = ReadClipTime(entry),
            .ease = commonEase ? Read<Ease>(*commonEase) : Ease::InOutSine};
    // Sampling searches the keys by time, so they must be sorted; equal times would leave a span
    // of no length to interpolate over.
    if (!keys.empty() && key.time <= keys.back().time) entry.Fail("the times must rise");
    Data value = entry;
    if (entry.IsMap()) {
      Fields fields;
      fields.Required("to", value);
      fields("ease", key.ease);
      fields.Read(entry, entry.Entries());
    }
    key.value = ReadAnimatedValue(value);
    keys.push_back(key);
  }
  if (keys.empty()) data.Fail("a curve needs a key");
  return keys;
}

AnimationCurve::Wave AnimationCurve::ReadWave(const Data& data, const Vec4& rest) {
  Wave wave{.bounces = data.Find("bounce") != nullptr};
  Data size;
  std::optional<Data> around;
  Fields fields;
  fields(wave.bounces ? "bounce" : "swing", size);
  fields("around", around);
  fields("cycles", wave.cycles);
  fields("phase", wave.phase);
  fields.Read(data, data.Entries());
  wave.size = ReadAnimatedValue(size);
  wave.around = around ? ReadAnimatedValue(*around) : rest;
  return wave;
}

Vec4 AnimationCurve::Sample(const Keys& keys, float time) const {
  // Finds the first key later than `time`, so a time exactly on a key belongs to the span that
  // starts there. Before the first key its value holds, and after the last key that one's.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || _isStepped) return last.value;
  const float share = InverseLerp(last.time, next->time, time);
  return LerpUnclamped(last.value, next->value, Evaluate(next->ease, share));
}

Vec4 AnimationCurve::Sample(const Wave& wave, float time) {
  // A swing takes a whole sine per cycle, a bounce half of one without its sign. With one cycle
  // and no phase, a swing peaks at 0.25, is back at 0.5 and is lowest at 0.75, while a bounce
  // peaks once, at 0.5.
  const float halfAngle = (time * wave.cycles + wave.phase) * kPi;
  const float height = wave.bounces ? std::abs(std::sin(halfAngle)) : std::sin(2 * halfAngle);
  return wave.around + wave.size * height;
}

}  // namespace Engine
