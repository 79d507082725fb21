/*
 * Turns the corners of UI shapes into a mesh's six-vertex quads: a rectangle gives its corners
 * clockwise from the bottom left, and each quad is split into two triangles along the diagonal
 * from a to c.
 */
#include "Engine/Ui/Drawing/UiMesh.h"

namespace Engine {

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  vertices.insert(vertices.end(), {a, b, c, c, d, a});
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, const Color& color, bool isTinted) {
  if (rect.IsEmpty()) return;
  AddQuad({rect.min, uv.min, color, isTinted},
          {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color, isTinted},
          {rect.max, uv.max, color, isTinted},
          {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color, isTinted});
}

}  // namespace Engine
