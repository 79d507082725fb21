/*
 * Reads a clip from data into tracks and writes its values into a pose. Each track keeps the index
 * of its channel in the list the caller passes in, and Apply uses that index on the pose, so the
 * pose must be laid out like that list. Apply changes just the axes a track names, over what the
 * pose already holds.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Resources/Fields.h"

namespace Engine {
namespace {

PoseChannel::Kind KindOf(std::string_view property) {
  using enum PoseChannel::Kind;
  if (property == "position") return Position;
  if (property == "rotation") return Rotation;
  if (property == "scale") return Scale;
  return property == "active" ? Active : Value;
}

/// The axes that the end of a name such as "rotation.x" or "scale.xz" chooses.
glm::bvec4 ReadAxes(const Data& curve, std::string_view letters) {
  constexpr std::string_view kAxisLetters = "xyzwrgba";
  glm::bvec4 axes(false);
  for (const char letter : letters) {
    const std::size_t index = kAxisLetters.find(letter);
    if (index == std::string_view::npos) curve.Fail("an axis is one of x, y, z, r, g, b and a");
    // The remainder folds both sets of letters onto one vector: "g" is found at 5, and 5 % 4 gives
    // axis 1, the same as "y".
    axes[static_cast<int>(index) % axes.length()] = true;
  }
  return axes;
}

}  // namespace

AnimationClip::AnimationClip(const Data& data, std::vector<PoseChannel>& channels)
    : name(data.Key()) {
  Data parts;
  Data events;
  Fields fields;
  fields("length", _length);
  fields("loop", _loops);
  fields("tracks", parts);
  fields("events", events);
  fields.Read(data, data.Entries());
  // Playback divides by the length, so zero must not get through.
  if (_length <= 0) data["length"].Fail("a clip must take some time");

  for (const Data& part : parts.Entries()) {
    for (const Data& curve : part.Entries()) {
      ReadTrack(part.Key(), curve, channels);
    }
  }
  for (const Data& event : events.Entries()) {
    _events.push_back({ReadClipTime(event), event.Text()});
  }
}

void AnimationClip::ReadTrack(const std::string& part, const Data& curve,
                              std::vector<PoseChannel>& channels) {
  const std::string& key = curve.Key();
  const std::size_t dot = key.find('.');
  const std::string property = key.substr(0, dot);
  const PoseChannel channel{part, property, KindOf(property)};
  // For a new channel the search ends at the size of the list, which is the index it gets when
  // appended next.
  const auto index =
      static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
  if (index == channels.size()) channels.push_back(channel);

  const glm::bvec4 axes =
      dot == std::string::npos ? glm::bvec4(true) : ReadAxes(curve, key.substr(dot + 1));
  _tracks.push_back({index, axes, channel.Neutral(), AnimationCurve(curve, channel.Neutral())});
  // Eased values between on and off would switch the part somewhere between two keys instead of at
  // a key.
  if (channel.kind == PoseChannel::Kind::Active) _tracks.back().curve.MakeStepped();
}

void AnimationClip::Apply(double time, LayerBlend blend, Pose& pose) const {
  // A looping clip at 2.25 samples 0.25, and at -0.25 samples 0.75; one that does not loop holds
  // its first or last value.
  const auto share =
      static_cast<float>(_loops ? time - std::floor(time) : std::clamp(time, 0., 1.));
  for (const Track& track : _tracks) {
    Vec4& below = pose[track.channel];
    Vec4 value = track.curve.Sample(share);
    // Adds just the distance from neutral: a scale of 1.5 over 2 gives 2 + 1.5 - 1 = 2.5.
    if (blend == LayerBlend::Additive) value += below - track.neutral;
    below = glm::mix(below, value, track.axes);
  }
}

}  // namespace Engine
