#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Paints a road: it gives the mesh renderer on its object bands that follow the spline there.
class RoadSurface final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("_bands", _bands); }

  /// Later bands lie on top.
  struct Band {
    void Describe(Fields& fields);

    /// Its two edges; the road's own are at -1 and 1.
    Vec2 lanes{-1, 1};
    Color color;
    /// How far its edges wander, in lanes.
    float ragged = 0;
    /// Leaves out every other stretch.
    bool isDashed = false;
    /// How far the whole band wanders sideways, in lanes: a crack rather than a line.
    float drift = 0;
    /// The chance that a stretch is left out, so that only bits of the band show.
    float gaps = 0;
  };

 private:
  void OnWake() override;

  std::vector<Band> _bands;
};

}  // namespace Ravelin::InGame
