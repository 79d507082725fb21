#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Render/Color32.h"
#include "Engine/Render/GpuKey.h"

namespace Engine {

struct TextureOptions {
  bool wrap = false;
  bool mipmaps = false;
};

/// An image that triangles can show. Pixel (0, 0) and uv (0, 0) are its top-left corner.
class Texture {
 public:
  /// Starts transparent.
  Texture(int width, int height, TextureOptions options = {});

  /// A texture for a camera to draw into. It has no pixels of its own and keeps its last image.
  static std::shared_ptr<Texture> ForRendering(int width, int height);
  /// A white disc that fades towards its edge.
  static const std::shared_ptr<const Texture>& SoftDot();

  int Width() const { return _width; }
  int Height() const { return _height; }
  const TextureOptions& Options() const { return _options; }
  bool IsRenderTarget() const { return _pixels.empty(); }

  std::span<const Color32> Pixels() const { return _pixels; }
  Color32 Pixel(int x, int y) const { return _pixels.at(y * _width + x); }

  /// Replaces a rectangle, row by row from the top. Throws when it does not fit.
  void Write(int x, int y, int width, int height, std::span<const Color32> pixels);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  /// The rows from `first` up to, not including, `end`.
  struct Rows {
    int first = 0;
    int end = 0;
  };
  /// For the renderer: the rows written since it last asked.
  Rows TakeChangedRows() const;
  const GpuKey& Key() const { return _key; }

 private:
  int _width;
  int _height;
  TextureOptions _options;
  std::vector<Color32> _pixels;
  mutable Rows _changed;
  GpuKey _key;
};

}  // namespace Engine
