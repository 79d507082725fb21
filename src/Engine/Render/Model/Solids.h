#pragma once

#include <vector>

#include "Engine/Render/Model/Solid.h"

/// The primitive shapes of models. Those given by a size are centred on the origin; round ones
/// stand along y and, when whole, turn a flat side to +z.
namespace Engine::Solids {

constexpr float kFullTurn = 360;

Solid Box(const Vec3& size, float bevel);
/// Turns a profile of (radius, y), listed from bottom to top, about y, and closes its ends.
Solid Lathe(const std::vector<Vec2>& profile, int sides, float arc = kFullTurn);
Solid Cylinder(float radius, float height, float bevel, int sides, float arc);
/// A ball of radius 1, of bands like a globe's.
Solid Sphere(int sides, int rings, float arc);
/// The upper half of a ball of radius 1, standing on y = 0.
Solid Dome(int sides, int rings, float arc);
Solid Capsule(float radius, float height, int sides, int rings);
/// A ball of radius 1, of 20 even triangles, each split in four `detail` times.
Solid Icosphere(int detail);
Solid Torus(float radius, float thickness, int sides, int rings, float arc);
/// A flat ring that faces up; with no inner radius, a disc.
Solid FlatRing(float innerRadius, float outerRadius, int sides, float arc);
/// A flat grid that faces up.
Solid Plane(const Vec2& size, const glm::ivec2& cells);
/// Raises an outline of (x, z) from y = 0; with no height, only its top is made.
Solid Slab(std::vector<Vec2> outline, float height, float bevel);
/// Thickens an outline of (x, y) to both sides along z.
Solid Extrusion(const std::vector<Vec2>& outline, float depth, float bevel);
/// A pipe through points of (x, y, z, radius).
Solid Tube(const std::vector<Vec4>& path, int sides);
/// A flat band that faces up, through points of (x, y, z, width).
Solid Strip(const std::vector<Vec4>& path);

}  // namespace Engine::Solids
