/*
 * Fills rectangles with parts of a picture by adding quads whose positions and texture coordinates
 * are computed from the same fractions. Sectors and arches follow a clock's hand around the rim of
 * a square, one quad to a quarter turn. Tiling adds whole tiles and then crops them.
 */
#include "Engine/Ui/Drawing/ImageShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::ImageShapes {
namespace {

/// The four lines that cut a rectangle into nine, on both axes at once.
std::array<Vec2, 4> SliceLines(const Rect& rect, const Edges& border) {
  return {rect.min, rect.min + border.Low(), rect.max - border.High(), rect.max};
}

Vec2 PointAt(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

/// Where a clock's hand leaves the unit square.
Vec2 RimPoint(float turns) {
  const float angle = turns * 2 * kPi;
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the larger component pushes the hand from the circle out to the square: 0 turns
  // gives (0.5, 1), and 0.125 gives the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv, const Edges& border,
               const Edges& uvBorder) {
  const auto lines = SliceLines(rect, border);
  // The border comes in fractions of the picture, so it is scaled to the part of the texture that
  // the picture occupies.
  const auto uvLines = SliceLines(uv, uvBorder.Scaled(uv.Size()));
  const auto cell = [](const std::array<Vec2, 4>& at, int column, int row) {
    return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      mesh.AddRect(cell(lines, column, row), cell(uvLines, column, row));
    }
  }
}

void AddTiled(UiMesh& mesh, const Rect& rect, const Rect& uv, Vec2 tileSize) {
  // A 100 x 50 rectangle with 40 x 40 tiles gets 3 by 2 of them; the crop at the end cuts off what
  // sticks out.
  const glm::ivec2 count = glm::ceil(rect.Size() / tileSize);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = rect.min + Vec2(column, row) * tileSize;
      mesh.AddRect({corner, corner + tileSize}, uv);
    }
  }
  Crop(mesh, rect);
}

void AddSector(UiMesh& mesh, const Rect& rect, const Rect& uv, float turns) {
  const auto vertex = [&](Vec2 fraction) {
    return UiVertex{PointAt(rect, fraction), PointAt(uv, fraction), kWhite};
  };
  const auto rim = [&](float swept) {
    // Stops at the end of the sweep and keeps its direction. For 0.3 turns the second quad runs
    // from 0.25 to 0.3, with its last two points together.
    return vertex(RimPoint(std::copysign(std::min(swept, std::abs(turns)), turns)));
  };
  // One quad to a quarter: the middle, two points on the sides and the corner between them.
  for (float start = 0; start < std::abs(turns); start += 0.25f) {
    mesh.AddQuad(vertex(Vec2(0.5f)), rim(start), rim(start + 0.125f), rim(start + 0.25f));
  }
}

void AddArch(UiMesh& mesh, const Rect& rect, const Rect& uv, float amount) {
  // The rectangle is the upper half of a clock's face.
  const auto vertex = [&](Vec2 onFace) {
    // Maps the face's upper half onto the whole rectangle, so the middle (0.5, 0.5) lands at (0.5,
    // 0), on the bottom edge.
    const Vec2 fraction(onFace.x, onFace.y * 2 - 1);
    return UiVertex{PointAt(rect, fraction), PointAt(uv, fraction), kWhite};
  };
  const auto rim = [&](float swept) {
    // An amount of 0 points left, 0.5 up and 1 right.
    return vertex(RimPoint(std::min(swept, amount) / 2 - 0.25f));
  };
  for (float start = 0; start < amount; start += 0.5f) {
    mesh.AddQuad(vertex(Vec2(0.5f)), rim(start), rim(start + 0.25f), rim(start + 0.5f));
  }
}

void Crop(UiMesh& mesh, const Rect& window) {
  // The old vertices are moved out first, since AddRect appends to the same mesh.
  const std::vector<UiVertex> whole = std::exchange(mesh.vertices, {});
  for (size_t i = 0; i < whole.size(); i += UiMesh::kQuadVertices) {
    // Vertices 0 and 2 of a quad must be its opposite corners, low and high; the new texture
    // coordinates are interpolated between them.
    const UiVertex& low = whole[i];
    const UiVertex& high = whole[i + 2];
    const auto uvAt = [&](Vec2 point) {
      return glm::mix(low.uv, high.uv, (point - low.position) / (high.position - low.position));
    };
    const Rect kept = window.Intersection({low.position, high.position});
    mesh.AddRect(kept, {uvAt(kept.min), uvAt(kept.max)}, low.color, low.isTinted);
  }
}

}  // namespace Engine::ImageShapes
