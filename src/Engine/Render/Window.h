#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// There is no display, or it cannot do OpenGL ES 3.0.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  /// In pixels. A visible window shrinks from this to fit the display, keeping its shape.
  glm::ivec2 size{640, 1136};
  /// Draws with no display, at exactly `size`.
  bool offscreen = false;
  /// Samples for each pixel; 0 or 1 is none. Unset: 4 on a GPU, none on a software rasteriser.
  std::optional<int> multisampling;
  bool shadows = true;
  bool vsync = true;
};

/// The game's window and its OpenGL context. Without one nothing is drawn and all else works alike.
/// There is one at a time, and it keeps `Screen` at its size.
class Window {
 public:
  /// Throws DisplayError.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Draws every enabled camera, then the overlay, into a picture that Present() then shows.
  FrameStats DrawFrame();
  /// Shows the last picture drawn. Offscreen, it waits until the picture is finished.
  void Present();

  /// The last picture drawn.
  Texture Capture() const;
  void SaveScreenshot(const std::filesystem::path& file) const { Capture().SavePng(file); }

  /// Tells `Screen` the size in pixels; call it when the window has been resized.
  void UpdateScreenSize();

 private:
  struct Parts;

  glm::ivec2 PixelSize() const;

  std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
