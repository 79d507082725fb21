#pragma once

#include <span>
#include <vector>

#include "Engine/Effects/Ribbon.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

/// Draws a band through a list of points. With a width of 0 it only holds them, for other
/// components.
class LineRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawQueue& queue) override;

  /// In the world, unless the template says `local: true`.
  std::span<const Vec3> Positions() const { return _positions; }
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  Vec3 Position(int index) const { return _positions.at(index); }
  void SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
  }
  void SetPositionCount(int count) { _positions.resize(std::max(count, 0)); }
  void SetPosition(int index, Vec3 position) { _positions.at(index) = position; }

  /// Its own widths, colours and picture.
  Ribbon& Look() { return _ribbon; }

 private:
  Ribbon _ribbon;
  std::vector<Vec3> _positions;
  bool _isLocal = false;
};

}  // namespace Engine
