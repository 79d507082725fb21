#pragma once

#include <string>

#include "Shared/Prelude.h"

namespace Ravelin {

/// Lets a template be heard: plays a named effect whenever its object is enabled, or when asked.
/// The audio manager plays it, so it obeys the sound switch and outlasts the object.
class SoundEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  void Play() const;

 protected:
  void OnEnable() override;

 private:
  std::string _name;
  bool _playOnEnable = true;
};

}  // namespace Ravelin
