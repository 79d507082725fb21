#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

/// One tween that is set up in a template. docs/content/animation.md lists its fields.
class TweenAnimation : public Component {
 public:
  enum class Type {
    Move,
    LocalMove,
    LocalRotate,
    Scale,
    PunchPosition,
    PunchRotation,
    PunchScale,
    ShakePosition,
    ShakeRotation,
    Value,  ///< Of an `Animatable` component.
  };

  /// A number, vector or colour as a field.
  struct Amount {
    Vec4 value;
  };

  void Describe(Fields& fields) override;

  /// Starts it, or goes on after a pause.
  Tween Play() { return GetTween().Play(); }
  /// From the beginning, and from the start value of its first run.
  Tween Restart() { return GetTween().Restart(); }
  void Pause() { _tween.Pause(); }
  void Rewind() { _tween.Rewind(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween GetTween();
  Tween Create(Transform& target) const;
  Tween CreateForValue(Transform& target) const;

  Type _type = Type::Scale;
  Ref<Transform> _target;
  std::string _valueName;
  std::optional<Amount> _from;
  Amount _to;
  float _duration = 1;
  float _delay = 0;
  std::optional<Ease> _ease;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  int _vibrato = Punch().vibrato;
  bool _isRelative = false;
  Clock _clock = Clock::Game;
  bool _playsWhileEnabled = false;

  Tween _tween;
};

void ReadValue(const Data& data, TweenAnimation::Amount& amount);

}  // namespace Engine
