/*
 * Binds the particle settings to their names in content and reads and draws number ranges.
 * ReadValue checks the order of a range once, when it is read, so Draw can use the bounds as they
 * are.
 */
#include "Engine/Effects/ParticleSettings.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/Model/MeshModel.h"
#include "Engine/Resources/Fields.h"

namespace Engine {

float Spread::Draw() const { return Random::Visual().Range(least, most); }

void ReadValue(const Data& data, Spread& spread) {
  const auto bounds = Read<Vec2>(data);
  // Equal bounds pass and make a constant: [2, 2] draws 2 each time.
  if (bounds.x > bounds.y) data.Fail("the smaller number comes first");
  spread = {bounds.x, bounds.y};
}

// The strings are what templates are written against, and some differ from their members, such as
// `loop`, `local` and `glow`. Members can be renamed freely, strings only together with the
// content.
void ParticleSettings::Describe(Fields& fields) {
  fields("burst", burst);
  fields("rate", rate);
  fields("delay", delay);
  fields("duration", duration);
  fields("loop", loops);
  fields("clock", clock);

  fields("shape", shape);
  fields("extent", extent);
  fields("direction", direction);
  fields("cone", cone);
  fields("speed", speed);
  fields("outward", outward);
  fields("life", life);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("orbit", orbit);
  fields("floor", floor);
  fields("local", isLocal);

  fields("size", size);
  fields("angle", angle);
  fields("spin", spin);
  fields("stretch", stretch);
  fields("color", color);
  fields("colors", colors);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("colorOverLife", colorOverLife);

  fields("mesh", mesh);
  fields("sprite", sprite);
  fields("facing", facing);
  fields("blend", blend);
  fields("glow", glows);
  fields("onTop", isOnTop);
  fields("order", order);
}

}  // namespace Engine
