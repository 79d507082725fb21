#pragma once

#include <optional>

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"

/// Between the world and a canvas. `Camera` and `Canvas` each convert to and from the screen.
namespace Ravelin::PointConvertUtil {

/// The point of the canvas that covers a point of the world; none for one behind the camera.
inline std::optional<Engine::Vec2> WorldToCanvas(const Engine::Camera& camera,
                                                 const Engine::Canvas& canvas, Engine::Vec3 point) {
  const Engine::Vec3 onScreen = camera.WorldToScreen(point);
  if (onScreen.z <= 0) return std::nullopt;
  return canvas.FromScreen(Engine::Vec2(onScreen));
}

/// The point of the world that lies `depth` before the camera, under a point of the canvas.
inline std::optional<Engine::Vec3> CanvasToWorld(const Engine::Camera& camera,
                                                 const Engine::Canvas& canvas, Engine::Vec2 point,
                                                 float depth) {
  const std::optional<Engine::Vec2> onScreen = canvas.ToScreen(point);
  if (!onScreen) return std::nullopt;
  return camera.ScreenToWorld({*onScreen, depth});
}

}  // namespace Ravelin::PointConvertUtil
