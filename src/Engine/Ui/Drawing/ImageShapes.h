#pragma once

#include "Engine/Ui/Drawing/UiMesh.h"
#include "Engine/Ui/Edges.h"

/// The ways in which a picture, the region `uv` of the mesh's texture, can cover a rectangle.
namespace Engine::ImageShapes {

/// Stretches the middle and keeps the borders. `uvBorder` is in fractions of the picture.
void AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv, const Edges& border,
               const Edges& uvBorder);

/// Repeats the picture from the bottom-left corner.
void AddTiled(UiMesh& mesh, const Rect& rect, const Rect& uv, Vec2 tileSize);

/// Shows the sector that a clock's hand sweeps from twelve in `turns`; negative goes backwards.
void AddSector(UiMesh& mesh, const Rect& rect, const Rect& uv, float turns);

/// Shows what a hand that turns about the middle of the bottom edge sweeps from the left; an
/// `amount` of 1 is the half turn.
void AddArch(UiMesh& mesh, const Rect& rect, const Rect& uv, float amount);

/// Cuts a mesh of upright rectangles down to what lies within `window`.
void Crop(UiMesh& mesh, const Rect& window);

}  // namespace Engine::ImageShapes
