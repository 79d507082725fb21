#pragma once

#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class Data;

/// A value over the course of a clip: eased keys, or a wave.
class AnimationCurve {
 public:
  /// `rest` is what a wave moves about unless it says otherwise.
  AnimationCurve(const Data& data, const Vec4& rest);

  /// `time` is the share of the clip, from 0 to 1.
  Vec4 Sample(float time) const;

  /// Makes each key hold its value until the next, as a switch does.
  void MakeStepped() { _isStepped = true; }

 private:
  struct Key {
    float time;
    Vec4 value;
    Ease ease;  // On the way to this key.
  };
  using Keys = std::vector<Key>;

  struct Wave {
    Vec4 around;
    Vec4 size;
    float cycles = 1;
    float phase = 0;
    bool bounces = false;
  };

  static Keys ReadKeys(const Data& data);
  static Wave ReadWave(const Data& data, const Vec4& rest);
  Vec4 Sample(const Keys& keys, float time) const;
  static Vec4 Sample(const Wave& wave, float time);

  std::variant<Keys, Wave> _shape;
  bool _isStepped = false;
};

/// Reads the key of an entry as a share of a clip.
float ReadClipTime(const Data& entry);

}  // namespace Engine
