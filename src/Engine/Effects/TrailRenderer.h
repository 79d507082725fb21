#pragma once

#include <vector>

#include "Engine/Effects/Ribbon.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

/// Draws a band along the way that its object has lately come. The band starts at the object.
class TrailRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawQueue& queue) override;

  /// Switched off, what there is fades away where it lies. Switched on again, it starts afresh.
  void SetEmitting(bool isEmitting);
  /// Forgets the way so far, as after a teleport.
  void Clear() { _marks.clear(); }

  /// Its own widths, colours and picture.
  Ribbon& Look() { return _ribbon; }
  /// What is left of the way, the newest first.
  std::vector<Ribbon::Point> Points() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  /// Runs the frame call only while there is something to record.
  void SyncRecording();
  void Record();

  Ribbon _ribbon{.width = {0.2f, 0}, .endColor = kWhite.WithAlpha(0)};
  float _time = 0.25f;
  bool _isEmitting = true;

  std::vector<Mark> _marks;  // The oldest first.
  Subscription _recording;
};

}  // namespace Engine
