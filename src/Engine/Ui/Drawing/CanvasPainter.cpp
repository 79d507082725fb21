/*
 * Walks the graphics of a canvas and appends their meshes to a draw list, moved into canvas space,
 * tinted and clipped. Screen canvases are painted in the overlay callback that the constructor
 * registers, and canvases in the world when they are drawn. Both estimate how many pixels a canvas
 * unit covers, so that graphics can supply meshes of fitting sharpness.
 */
#include "Engine/Ui/Drawing/CanvasPainter.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Drawing/UiAtlas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiWalk.h"

namespace Engine {
namespace {

constexpr float kLeastWorldDensity = 0.125f;
constexpr float kMostDensity = 6;
/// Within this range of scales, as in a pulse or a pop, a graphic keeps the pictures it has.
constexpr float kSmallestUnnoticedZoom = 0.6f;
constexpr float kLargestUnnoticedZoom = 1.25f;
constexpr float kLeastZoom = 0.5f;
/// How far past its rectangle a graphic may draw, as outlines and shadows do.
constexpr float kOverhang = 24;

// At density 2, a zoom of 1.1 keeps 2, while 1.5 is rounded up to about 1.59 and gives 3.17.
float DensityForZoom(float density, float zoom) {
  if (zoom >= kSmallestUnnoticedZoom && zoom <= kLargestUnnoticedZoom) return density;
  return std::min(density * RoundScaleUp(std::max(zoom, kLeastZoom)), kMostDensity);
}

Color GreyedOut(const Color& color) {
  constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
  constexpr Color kCoolGrey{0.94f, 0.97f, 1.06f, 1};
  const float grey = Dot(kLuminance, {color.r, color.g, color.b});
  return Color{grey, grey, grey, color.a} * kCoolGrey;
}

// Both the clip and the widened rectangle are compared in canvas space.
bool IsClippedAway(const Graphic& graphic, const UiState& state) {
  if (!state.clip) return false;
  const Rect& rect = graphic.GetRect().LocalRect();
  const Rect reach = TransformRect(state.toCanvas, {rect.min - kOverhang, rect.max + kOverhang});
  return state.clip->Intersection(reach).IsEmpty();
}

}  // namespace

CanvasPainter::CanvasPainter() {
  Graphics::I().OnDrawOverlay(this, [this](DrawList& list) {
    for (const Canvas* canvas : Canvases::I().OnScreen()) {
      Paint(*canvas, canvas->GetTransform().WorldScale().x, list);
    }
    // The last graphic may have left its clip set, which would cut whatever is added next.
    list.SetClip(std::nullopt);
  });
}

void CanvasPainter::PaintInWorld(const Canvas& canvas, DrawQueue& queue, bool onTop) {
  const Mat4 toWorld = canvas.GetTransform().LocalToWorld();
  const Vec3 position = toWorld[3];
  const float unit = Length(Vec3(toWorld[0]));
  // Generous, since children may stick out of the canvas.
  const float reach = unit * Length(canvas.GetRect().Size());
  if (unit <= 0 || !queue.Sees({position - reach, position + reach})) return;

  const Mat4& projection = queue.View().viewProjection;
  // In a perspective view `w` is the distance along the view. The lower bound keeps the division
  // valid for a canvas at or behind the camera.
  const float distance = std::max((projection * toWorld[3]).w, kLeastLength);
  // The view's rotation does not change the length of this row, so what remains is the
  // projection's vertical scale.
  const float focalLength = Length(Vec3(projection[0].y, projection[1].y, projection[2].y));
  // Clip space is 2 high, hence the half. A unit of 0.01 at distance 10, with a focal length of 2
  // and 1000 pixels of height, covers 1 pixel.
  const float density = unit * focalLength / distance * queue.GetCamera().PixelSize().y / 2;

  _worldList.Clear();
  // Rounding to coarse steps keeps a moving camera from asking for new pictures at every small
  // change.
  Paint(canvas, RoundScaleUp(std::clamp(density, kLeastWorldDensity, kMostDensity)), _worldList);
  if (!_worldList.IsEmpty()) queue.AddTriangles(_worldList, toWorld, {onTop, canvas.SortOrder()});
}

void CanvasPainter::Paint(const Canvas& canvas, float density, DrawList& list) {
  const bool isOnScreen = !canvas.IsInWorld();
  // On the screen `toCanvas` already contains the canvas's scale; dividing by it leaves the
  // graphic's own zoom.
  const float canvasScale = isOnScreen ? density : 1;
  UiWalk::ForDrawing(canvas, [&](Graphic& graphic, const UiState& state) {
    const float zoom = Length(Vec2(state.toCanvas[0])) / canvasScale;
    if (zoom <= 0 || graphic.Alpha() <= 0 || IsClippedAway(graphic, state)) return;
    Paint(graphic, state, DensityForZoom(density, zoom), isOnScreen, list);
  });
}

void CanvasPainter::Paint(Graphic& graphic, const UiState& state, float density, bool isOnScreen,
                          DrawList& list) {
  const UiMesh& mesh = graphic.GetMesh(density);
  const Color tint = graphic.GetColor().WithAlpha(graphic.Alpha() * state.alpha);
  const Color color = state.isGreyedOut ? GreyedOut(tint) : tint;
  // Untinted vertices keep their colours and take on just the alpha.
  const Color fade = kWhite.WithAlpha(color.a);
  const Vec2 origin = state.ToCanvas({0, 0});
  // One shift for the whole graphic, so its shape is unchanged: an origin at 10.3 moves by -0.3.
  const Vec2 snap = isOnScreen && graphic.SnapsToPixels() ? glm::round(origin) - origin : Vec2();

  _vertices.clear();
  for (const UiVertex& vertex : mesh.vertices) {
    _vertices.push_back({{state.ToCanvas(vertex.position) + snap, 0},
                         {vertex.uv.x, 1 - vertex.uv.y},
                         Color32::From(vertex.color * (vertex.isTinted ? color : fade))});
  }
  // The list only grows, and a smaller mesh uses the front of it.
  while (_indices.size() < _vertices.size()) {
    _indices.push_back(static_cast<uint32_t>(_indices.size()));
  }
  list.SetState({mesh.texture});
  list.SetClip(state.clip);
  list.AddTriangles(_vertices, std::span(_indices).first(_vertices.size()));
}

}  // namespace Engine
