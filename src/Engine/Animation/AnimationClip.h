#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Pose.h"

namespace Engine {

/// How a layer's clips combine with the layers below.
enum class LayerBlend { Override, Additive };

/// A movement: curves for some channels, and named moments. Its times are shares of its length.
class AnimationClip {
 public:
  struct Event {
    float time;
    std::string name;
  };

  /// Takes a second and moves nothing.
  AnimationClip() = default;
  /// Appends the channels that it is the first to use.
  AnimationClip(const Data& data, std::vector<PoseChannel>& channels);

  std::string name;

  float Length() const { return _length; }
  bool Loops() const { return _loops; }
  const std::vector<Event>& Events() const { return _events; }

  /// Changes the channels that it has curves for. A time outside 0 to 1 wraps or holds the end.
  void Apply(double time, LayerBlend blend, Pose& pose) const;

 private:
  struct Track {
    std::size_t channel;
    glm::bvec4 axes;
    Vec4 neutral;
    AnimationCurve curve;
  };

  void ReadTrack(const std::string& part, const Data& curve, std::vector<PoseChannel>& channels);

  float _length = 1;
  bool _loops = false;
  std::vector<Track> _tracks;
  std::vector<Event> _events;
};

}  // namespace Engine
