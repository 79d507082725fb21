/*
 * Reads edges from data, where anything but a map is taken as a Vec2 of horizontal and vertical,
 * so that [8, 4] gives left 8, bottom 4, right 8 and top 4.
 */
#include "Engine/Ui/Edges.h"

#include "Engine/Resources/Fields.h"

namespace Engine {

void ReadValue(const Data& data, Edges& edges) {
  if (!data.IsMap()) {
    const auto both = Read<Vec2>(data);
    edges = {both.x, both.y, both.x, both.y};
    return;
  }
  Fields fields;
  fields("left", edges.left);
  fields("bottom", edges.bottom);
  fields("right", edges.right);
  fields("top", edges.top);
  fields.Read(data, data.Entries());
}

}  // namespace Engine
