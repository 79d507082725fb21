#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Time.h"
#include "Engine/Effects/EffectTexture.h"
#include "Engine/Render/Blend.h"

namespace Engine {

class Fields;
class MeshModel;

/// A number that is drawn anew for each particle. In content: `[least, most]`, or one number.
struct Spread {
  float least = 0;
  float most = 0;

  float Draw() const;
  float Largest() const { return std::max(std::abs(least), std::abs(most)); }
};

void ReadValue(const Data& data, Spread& spread);

/// What a template says about a particle system. docs/content/animation.md explains each field.
struct ParticleSettings {
  enum class Shape { Sphere, Disc, Ring, Box };
  enum class Facing { Camera, Velocity, Ground };

  void Describe(Fields& fields);

  Spread burst;
  float rate = 0;
  float delay = 0;
  float duration = 1;
  bool loops = false;
  Clock clock = Clock::Game;

  Shape shape = Shape::Sphere;
  Vec3 extent;
  Vec3 direction = kUp;
  float cone = 0;
  Spread speed;
  Spread outward;
  Spread life{1, 1};
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  float floor = std::numeric_limits<float>::lowest();
  bool isLocal = false;

  Spread size{1, 1};
  Spread angle{0, 360};
  Spread spin;
  float stretch = 1;
  Color color;
  std::vector<Color> colors;
  Curve sizeOverLife;
  Curve alphaOverLife;
  std::vector<Color> colorOverLife;

  Resource<MeshModel> mesh;
  Resource<EffectTexture> sprite;
  Facing facing = Facing::Camera;
  std::optional<Blend> blend;
  bool glows = false;
  bool isOnTop = false;
  int order = 0;
};

}  // namespace Engine
